#include "core/plugin_info_builder.h"

#include <gmock/gmock.h>

namespace pelorin {
namespace {

TEST(PluginInfoBuilder, KeepsItsTextValidWhateverItIsGiven) {
    PluginInfoBuilder builder;
    std::string name = "a/\\:*?\"<>|'\r\n淺";
    builder.set_name(name);
    builder.set_author("\\\"淺\r\n");
    builder.set_pm_deal_callback(-5);
    EXPECT_EQ(name, "a淺");
    EXPECT_THAT(builder.build_json(),
                testing::HasSubstr(R"("appname":"a淺","author":"\\\"淺\r\n",)"));
    EXPECT_THAT(builder.build_json(),
                testing::EndsWith(R"("PmDealFunc":-5,"data":{"needapilist":{}}})"));

    builder.add_permission(2, " 　");
    EXPECT_EQ(builder.add_permissions(std::array{0, 372, 373, 1}, "　\"x "), 4);
    EXPECT_THAT(builder.build_json(),
                testing::EndsWith(R"({"上传QQ封面":{"desc":"\"x"},"输出日志":{"desc":"\"x"}}}})"));
}

}  // namespace
}  // namespace pelorin
