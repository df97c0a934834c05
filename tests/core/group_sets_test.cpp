#include "tests/core/rig.h"

namespace pelorin {
namespace {

using GroupSets = Rig;

TEST_F(GroupSets, AnswerEveryListCommand) {
    converse({
        {"查看分组一", "分组一未添加过任何群号，"},
        {"清空分组一", "分组一未添加过任何群号，无需清空"},
        {"批量删除分组一#5", "分组一未添加过群号，无需删除"},
        {"本群删除分组一", "本群未存在分组一，无需删除"},
        {"本群添加分组一", "已将本群添加到分组一，"},
        {"本群添加分组一", "本群已存在分组一，无需重复添加"},
        {"添加分组一#3", "已将3添加到分组一，"},
        {"添加分组一#3", "3已存在分组一，无需重复添加"},
        {"批量添加分组一#123#1#456", "分组一批量添加已完成，"},
        {"查看分组一", "分组一群号：\r\n123\r\n1\r\n456\r\n3\r\n"},
        {"删除分组一#3", "已将3从分组一内删除，"},
        {"删除分组一#3", "3未存在分组一，无需删除"},
        {"本群删除分组一", "已将本群从分组一内删除，"},
        {"批量删除分组一#456#9", "已将以上群号从分组一内删除完成，"},
        {"查看分组一", "分组一群号：\r\n123\r\n"},
        {"清空分组一", "分组一已清空完成，"},
        {"批量添加分组1#121#131#140", "分组1批量添加已完成，"},
        {"批量删除分组1#131#7", "已将以上群号从分组1内删除完成，"},
    });
    EXPECT_EQ(settings.group_set("分组1").read(keys::set_groups), "121#140#");
    EXPECT_EQ(settings.group_set("分组一").read(keys::set_groups), "");
}

TEST_F(GroupSets, RefuseWhatIsIncompleteOrWouldDamageTheFile) {
    const std::string usage = "请将指令填写完整，\r\nTips：";
    const char* bad_name = "操作失败，分组名称无效";
    converse({
        {"分组设置x", ""},
        {"分组一发送#hi", ""},
        {"分组十一群发#hi", ""},
        {"结束分组一", ""},
        {"分组一群发#", usage + "分组一群发#大家好"},
        {"分组一随机群发###", usage + "分组一随机群发#大家好#我是帅哥#我是大帅哥..."},
        {"分组一循环#x#hi", usage + "分组一循环#30#大家好"},
        {"分组一随机循环#30#", usage + "分组一随机循环#30#大家好#我是帅哥#我是大帅哥..."},
        {"添加分组一", usage + "添加分组*#群号"},
        {"批量添加分组一##", usage + "批量添加分组一#123#456#789"},
        {"批量删除分组一#", "请输入需要删除的群号码\r\nTips：批量删除分组一#123#456"},
        {"本群添加分组a]b", bad_name},
        {"添加分组a\r\nb#5", bad_name},
        {"本群添加分组\xD6", bad_name},
        {"分组\r\n群发#hi", bad_name},
        {"结束分组一群发", "当前分组一没有任务正在进行中，无需结束任务"},
        {"结束分组一随机循环", "当前分组一没有循环任务正在进行中，无需结束循环"},
    });
    EXPECT_FALSE(path_exists(root));
    converse({{"本群添加分组\x9C]", "已将本群添加到分组\x9C]，"}});
}

TEST_F(GroupSets, ASendIgnoresTheWhiteListAndRemindsOfAnEmptySet) {
    type("分组一群发#hi");
    EXPECT_THAT(host.replies(),
                ElementsAre("即将开始执行分组一群发任务，\r\n群发内容：hi",
                            "分组一未添加任何群号，请先添加\r\n请发送指令：分组设置"));
    type("加白5");
    settings.group_set("分组一").write(keys::set_groups, "#5##6");
    type("分组一随机群发#hi#");
    EXPECT_THAT(host.sends(), ElementsAre("5:hi", "6:hi"));
    EXPECT_EQ(host.replies().back(), "本次分组一任务执行完毕\r\n执行数量：2个群");
}

// The name 群 occurs in the action too.
TEST_F(GroupSets, ASendRefusesASecondAndCanBeStopped) {
    type("批量添加分组群#5#6");
    host.replies();
    type_in(2s, "分组群随机群发#b");
    type_in(2s, "结束分组群群发");
    type("分组群群发#a");
    EXPECT_THAT(host.sends(), ElementsAre("5:a"));
    EXPECT_THAT(
        host.replies(),
        ElementsAre(testing::_,
                    "当前分组群有随机任务正在进行中，请先结束任务\r\nTips：结束分组群随机群发",
                    "已收到结束指令，即将开始结束分组群群发任务",
                    "本次分组群任务执行完毕\r\n执行数量：1个群"));
}

TEST_F(GroupSets, StoredEntriesAreReadAsTypedOnesAre) {
    const std::string file = "[分组一]\r\n群号=123# 456#７８９#456#\r\n";
    write_file("分组设置.ini", file);
    converse({{"添加分组一#456", "456已存在分组一，无需重复添加"},
              {"查看分组一", "分组一群号：\r\n123\r\n456\r\n789\r\n"}});
    EXPECT_EQ(read_file("分组设置.ini"), file);
    type("分组一群发#a");
    EXPECT_THAT(host.sends(), ElementsAre("123:a", "456:a", "789:a"));
    type("批量删除分组一#456#789");
    EXPECT_EQ(settings.group_set("分组一").read(keys::set_groups), "123#");
}

TEST_F(GroupSets, AGroupThatIsCutOffIsNotSentTo) {
    write_file("分组设置.ini", "[分组一]\r\n群号=5" + std::string(10235, '#') + "123456#\r\n");
    type("分组一群发#a");
    EXPECT_THAT(host.sends(), ElementsAre("5:a"));
}

}  // namespace
}  // namespace pelorin
