#include <thread>

#include "tests/core/rig.h"

namespace pelorin {
namespace {

class WhiteListCommands : public Rig {
protected:
    std::string stored() const { return settings.white_list().read(keys::white_list).value(); }
    void store(const std::string& list) const {
        write_file("群发白名单.ini", "[群发白名单]\r\n白名单列表=" + list + "\r\n");
    }
};

TEST_F(WhiteListCommands, AreAllAnswered) {
    converse({
        {"查看白名单", "你还未添加过任何白名单"},
        {"清空白名单", "你还未添加过任何白名单，无需清空"},
        {"批量删白5", "操作失败，未添加过任何白名单"},
        {"加白abc", "操作失败，请输入需要加入群发白名单内的群号码\r\nTips：加白12345678"},
        {"删白", "操作失败，请输入需要删除白名单的群号码\r\nTips：删白12345678"},
        {"批量加白123", "操作失败，请输入需要批量加白的群号码\r\nTips：批量加白123#345#456..."},
        {"批量删白", "操作失败，请输入需要批量删白的群号码\r\nTips：批量删白123#345#456..."},
        {"加白 2-1", "操作成功，21已加入到群发白名单内"},
        {"本群删白", "操作失败，1未存在群发白名单内"},
        {"本群加白", "操作成功，1已加入到群发白名单内"},
        {"加白1", "操作失败，1已存在群发白名单内"},
        {"查看白名单", "你的群发白名单如下：\r\n1\r\n21\r\n"},
        {"删白1", "操作成功，已将1从群发白名单内删除"},
        {"批量加白5#21", "操作成功，批量加白成功"},
        {"批量删白21#5#7", "操作成功，批量删白成功"},
        {"查看白名单", "你的群发白名单如下：\r\n"},
        {"加白8", "操作成功，8已加入到群发白名单内"},
        {"清空白名单", "清空成功，"},
        {"加白9", "操作成功，9已加入到群发白名单内"},
        {"查看白名单", "你的群发白名单如下：\r\n9\r\n"},
    });
}

TEST_F(WhiteListCommands, StoreEveryEntryOnceAndWithItsHash) {
    const struct {
        const char* before;
        const char* command;
        const char* after;
    } cases[] = {
        {"", "批量加白123#456", "123#456#"},
        {"123#456", "批量加白789#1#456", "1#789#123#456#"},
        {"", "批量加白 1 ##２\r\n3#1#4\xD6", "1#2#3#4#"},
        {"21#121#21#", "批量删白21", "121#"},
        {"#21#5#21", "删白21", "5#"},
        {"5# 21#２１#", "删白21", "5#"},
    };
    for (const auto& c : cases) {
        store(c.before);
        type(c.command);
        EXPECT_EQ(stored(), c.after) << c.command;
    }
}

TEST_F(WhiteListCommands, AListIsHonouredWithOrWithoutAHashAndCountsInTheReport) {
    for (const char* list : {"22", "22#", "1#22#333", "1# 22 #", "２２＃"}) {
        store(list);
        type("开始群发hi");
        EXPECT_THAT(host.sends(), ElementsAre("11:hi", "33:hi")) << list;
        EXPECT_EQ(host.replies().back(), "本次任务已完成，\r\n执行数量：3个群");
    }
}

TEST_F(WhiteListCommands, AChangeCountsFromTheNextGroupOn) {
    store("22#");
    type_in(2s, "删白22");
    type_in(2s, "加白33");
    type("开始群发hi");
    EXPECT_THAT(host.sends(), ElementsAre("11:hi", "22:hi"));
}

TEST_F(WhiteListCommands, NeverWriteACutListBack) {
    std::string list;
    for (int i = 0; i < 1023; ++i) list += std::to_string(100000000 + i) + "#";
    store(list);
    converse({{"加白999999999", too_long}});
    EXPECT_EQ(stored(), list);

    store(list + "999999998#999999999#");
    const std::string file = read_file("群发白名单.ini");
    converse({{"删白100000000", too_long}});
    EXPECT_EQ(read_file("群发白名单.ini"), file);
}

TEST_F(WhiteListCommands, AtTheSameMomentAllArrive) {
    {
        std::vector<std::jthread> threads;
        for (int t = 1; t <= 4; ++t) {
            threads.emplace_back([this, t] {
                for (int i = 0; i < 20; ++i) type("加白" + std::to_string(100 * t + i));
            });
        }
    }
    EXPECT_EQ(gbk::split(stored(), "#").size(), 80u);
}

}  // namespace
}  // namespace pelorin
