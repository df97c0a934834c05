#include <set>

#include "tests/core/rig.h"

namespace pelorin {
namespace {

using MassSend = Rig;

TEST_F(MassSend, ReachesEveryGroupWithTheDelayAsItIsByThen) {
    type_in(2s, "设置延时 500");
    type("开始群发开始群发\\u4e2d😀");
    const std::string text = "中\\uD83D\\uDE00";
    EXPECT_THAT(host.sends(), ElementsAre("11:" + text, "22:" + text, "33:" + text));
    EXPECT_THAT(host.replies(), ElementsAre("即将开始执行任务，\r\n任务内容：\\u4e2d😀",
                                            "设置成功，当前群发延时： 500毫秒",
                                            "本次任务已完成，\r\n执行数量：3个群"));
    EXPECT_EQ(clock.elapsed, 1s + 2s + 500ms + 500ms);
    EXPECT_EQ(settings.main_send().read(keys::send_state), "关");
}

TEST_F(MassSend, ReadsStoredDelaysByTheirLeadingDigits) {
    host.groups = {"11"};
    const std::pair<const char*, int> cases[] = {
        {"", 2000}, {"3s", 3}, {"abc", 0}, {"-7", 0}, {"１２", 12}, {"99999999999", INT32_MAX}};
    for (const auto& [stored, delay] : cases) {
        settings.system().write(keys::delay, stored);
        clock.elapsed = -1s;
        type("开始群发a");
        EXPECT_EQ(clock.elapsed.count(), delay) << stored;
    }
}

TEST_F(MassSend, RefusesWhatIsIncomplete) {
    const char* usage = "请输入群发内容，\r\nTips：开始群发大家好";
    const char* random_usage = "请将指令填写完整，\r\nTips：：随机群发#你好#我好";
    converse({
        {"菜单 ", ""},
        {"开始群发", usage},
        {"开始群发##", usage},
        {"开始群发\xD6", usage},
        {"随机群发你好#我好", random_usage},
        {"随机群发###", random_usage},
        {"设置延时abc", "设置失败，请输入需要设置的延时。\r\nTips：设置延时3000"},
        {"结束群发abc", "当前没有任务正在进行中，无需结束任务"},
        {"结束随机群发", "当前没有随机群发任务正在进行中，无需结束任务"},
    });
    EXPECT_FALSE(path_exists(root));
}

TEST_F(MassSend, OneNonEmptyAlternativeServesAWholeRun) {
    std::set<Texts> runs;
    for (int i = 0; i < 40; ++i) {
        type("随机群发#a##\\u0023b");
        runs.insert(host.sends());
    }
    EXPECT_THAT(runs, ElementsAre(Texts{"11:#b", "22:#b", "33:#b"}, Texts{"11:a", "22:a", "33:a"}));
    EXPECT_EQ(host.replies().front(),
              "即将开始执行随机群发任务，\r\n随机内容：\r\na\r\n\r\n\\u0023b\r\n");
    EXPECT_EQ(settings.main_send().read(keys::send_content), "#a##\\u0023b");

    type("随机群发##" + std::string(20'000, 'x'));
    EXPECT_EQ(host.sends().size(), 3u);
}

TEST_F(MassSend, IsRefusedWhileAnotherRunsAndStopsBeforeItsNextGroup) {
    type_in(2s, "开始群发b");
    type_in(2s, "随机群发#c#d");
    type_in(4s, "结束随机群发");
    type("开始群发a");
    EXPECT_THAT(host.sends(), ElementsAre("11:a", "22:a"));
    EXPECT_THAT(
        host.replies(),
        ElementsAre("即将开始执行任务，\r\n任务内容：a", "即将开始执行任务，\r\n任务内容：b",
                    "当前有任务正在进行中，请先结束任务\r\nTips：结束任务",
                    "当前有循随机群发任务正在进行中，请先结束随机取发任务\r\nTips：结束随机群发",
                    "本次任务已完成，\r\n执行数量：2个群"));
}

TEST_F(MassSend, AStateLeftOnNeedsTheStopCommand) {
    write_file("群发设置.ini", "[群发设置]\r\n群发状态=开\r\n");
    type("开始群发a");
    type("结束群发");
    type("开始群发b");
    EXPECT_THAT(host.sends(), ElementsAre("11:b", "22:b", "33:b"));
}

TEST_F(MassSend, EndsWhenTheHostCloses) {
    clock.in(2s, [&] { clock.host_is_closing = true; });
    type("开始群发a");
    EXPECT_THAT(host.sends(), ElementsAre("11:a"));
    EXPECT_EQ(settings.main_send().read(keys::send_state), "关");
}

}  // namespace
}  // namespace pelorin
