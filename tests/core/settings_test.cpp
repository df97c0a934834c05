#include "core/content.h"
#include "core/time_text.h"
#include "support/escapes.h"
#include "tests/core/rig.h"

namespace pelorin {
namespace {

using Settings = Rig;

TEST_F(Settings, AWriteCreatesItsFoldersAndAddsNoLines) {
    type("设置延时\r\n 5\r\n[x]\nk=v\xD6");
    EXPECT_EQ(read_file("系统设置.ini"), "[系统设置]\r\n群发延时=5\\u000D\\u000A[x]\\u000Ak=v\r\n");
}

TEST_F(Settings, OnlyDigitsNameARobotFolder) {
    for (const char* robot : {"..", "1\\..\\2", "-5", "1 ", "C:\\1"}) {
        type("加白5", robot);
        EXPECT_THAT(host.replies(), ElementsAre(save_failed)) << robot;
    }
    EXPECT_FALSE(path_exists(root));
}

TEST_F(Settings, AFailedWriteIsReportedAndStartsNothing) {
    std::ofstream(root) << "a file where the folder should be";
    for (const char* command :
         {"本群加白", "批量加白1#2", "设置延时5", "开始群发a", "随机群发#a#b", "开始循环#1#a",
          "分组一群发#a", "分组一循环#1#a", "批量添加分组一#5", "开启进群免打扰", "取码",
          "群发一切", "结束群发一切"}) {
        converse({{command, save_failed}});
    }
    EXPECT_THAT(host.sends(), IsEmpty());
    EXPECT_EQ(clock.elapsed, 0ms);
}

TEST_F(Settings, AValueFitsTheBufferOrNothingIsWritten) {
    const std::string longest = std::string(10237, 'a') + "中";
    const Section loop = settings.main_loop();
    converse({{"开始循环#5#a" + longest, too_long}});
    EXPECT_FALSE(loop.file_exists());
    type("开始循环#5#" + longest);
    bool was_cut = true;
    EXPECT_EQ(loop.read(keys::loop_content, &was_cut), longest);
    EXPECT_FALSE(was_cut);
}

TEST_F(Settings, AContentComesBackAsItWouldHaveBeenSent) {
    const Section loop = settings.main_loop();
    for (const char* typed : {"a\r\n[x]\r\nk=v", "  a\t", "\"a\"", "'a'", "C:\\\r\nu0041",
                              "a😀\r\nb", "😀", "\\u0023\n", "\\u005Cu0041\n", "\\\\ ", "淺\r\n淺",
                              "a\xD6\r\nb\xD6", "\\uD83D ", "5\x80", " \x80\r\n\x80"}) {
        ASSERT_EQ(loop.write(keys::loop_content, Content(typed).storable()), Outcome::done);
        EXPECT_EQ(Content(loop.read(keys::loop_content).value()).pick(),
                  normalise_message_text(typed))
            << typed;
    }
    EXPECT_EQ(Content("#a b#\\u4e2d").storable(), "#a b#\\u4e2d");
}

TEST(TimeText, LeavesOutTheZerosAtItsEnd) {
    using namespace std::chrono;
    const local_days day(2024y / 8 / 26);
    const std::pair<seconds, const char*> cases[] = {{9h + 5min + 7s, "2024年8月26日9时5分7秒"},
                                                     {7s, "2024年8月26日0时0分7秒"},
                                                     {9h + 5min, "2024年8月26日9时5分"},
                                                     {9h, "2024年8月26日9时"},
                                                     {0s, "2024年8月26日"}};
    for (const auto& [time, text] : cases) {
        EXPECT_EQ(time_text(day + time), text);
        EXPECT_TRUE(read_time_text(text) == day + time) << text;
    }
    for (const char* text :
         {"", "昨天", "2024年8月", "2024年2月30日", "2024年257月1日", "2024年8月26日x"}) {
        EXPECT_FALSE(read_time_text(text)) << text;
    }
}

}  // namespace
}  // namespace pelorin
