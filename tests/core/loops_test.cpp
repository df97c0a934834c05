#include <set>

#include "core/loop_runs.h"
#include "tests/core/rig.h"

namespace pelorin {
namespace {

class Loops : public Rig {
protected:
    void post() {
        runs.post_runs([&](ThreadPool::Task task, auto... arguments) {
            queue.push_back([=] { task(arguments...); });
            return true;
        });
    }

    // One pass of the scheduler, and the runs that it posts.
    Texts pass() {
        host.replies();
        post();
        for (const auto& run : std::exchange(queue, {})) run();
        return host.sends();
    }

    LoopRuns runs{services};
    std::vector<std::function<void()>> queue;
};

TEST_F(Loops, AnswerEveryCommand) {
    const char* usage = "请将指令填写完整，\r\nTips：：开始循环#30#大家好";
    const char* random_usage = "请将指令填写完整，\r\nTips：：随机循环30#你好#我好";
    converse({
        {"开始循环#30", usage},
        {"开始循环##hi", usage},
        {"开始循环#x#hi", usage},
        {"随机循环30#a", random_usage},
        {"随机循环30##", random_usage},
        {"随机循环群发#30#你好#我好", random_usage},
        {"结束循环", "当前没有循环任务正在进行中，无需结束循环任务"},
        {"结束随机循环", "当前没有随机循环任务正在进行中，无需结束任务"},
        {"开始循环#30#a#b", "即将开始执行循环任务，\r\n循环间隔：30\r\n循环内容：b"},
        {"开始循环", "当前有循环任务正在进行中，请先结束循环任务\r\nTips：结束循环"},
        {"随机循环5#a#b",
         "当前有随机循环任务正在进行中，请先结束随机循环任务\r\nTips：结束随机循环"},
        {"结束随机循环", "已收到结束指令，即将开始结束随机群发任务"},
        {"随机循环30#满30#b",
         "即将开始执行随机循环任务，\r\n循环间隔：30\r\n随机内容：满30\r\nb\r\n"},
        {"结束循环吧", "已收到结束指令，即将开始结束循环任务"},
        {"分组一随机循环#30#满30#b",
         "即将开始执行分组一随机循环任务，\r\n循环间隔：30\r\n循环内容：满30#b"},
        {"分组一循环#5#a", "当前分组一有循环任务正在进行中，请先结束任务\r\nTips：结束分组一循环"},
        {"结束分组一循环", "已收到结束指令，即将开始结束分组一循环任务"},
    });
    EXPECT_THAT(pass(), IsEmpty());
}

TEST_F(Loops, RunAgainWhenTheIntervalHasPassedSinceTheEnd) {
    type("加白22");
    type("开始循环#30# 一\r\n二");
    EXPECT_THAT(pass(), ElementsAre("11: 一\r\n二", "33: 一\r\n二"));
    EXPECT_THAT(host.replies(), ElementsAre("本次循环任务已完成，\r\n执行数量：3个群"));
    EXPECT_EQ(settings.main_loop().read(keys::main_loop_time), "2024年8月26日9时0分7秒");
    EXPECT_EQ(settings.main_loop().read(keys::run_state), "假");

    clock.sleep(30min - 2s);  // Each run takes a second before it looks.
    EXPECT_THAT(pass(), IsEmpty());
    EXPECT_EQ(pass().size(), 2u);
}

TEST_F(Loops, StoredStatesNeverBlockForGood) {
    for (const char* stored : {"循环间隔=30\r\n任务状态=真", "循环间隔=30\r\n循环时间=昨天",
                               "循环间隔=abc\r\n循环时间=2030年1月1日"}) {
        write_file("群发设置.ini",
                   std::string("[循环设置]\r\n循环状态=开\r\n循环内容=a\r\n") + stored);
        EXPECT_EQ(pass().size(), 3u) << stored;
    }
}

TEST_F(Loops, EveryGroupGetsItsOwnPick) {
    host.groups.assign(40, "11");
    type("随机循环0##a#b");
    const Texts sends = pass();
    EXPECT_EQ(sends.size(), 40u);
    EXPECT_THAT(std::set(sends.begin(), sends.end()), ElementsAre("11:a", "11:b"));
}

TEST_F(Loops, RunForEveryRobotAndSet) {
    host.robots = {"10001", "..", "10002", "10003"};
    type("加白5");
    type("添加分组a+#5");
    type("分组a+循环#30#x");
    type("分组二循环#30#y");
    type("开始循环#30#z", "10002");
    EXPECT_THAT(pass(), ElementsAre("5:x", "11:z", "22:z", "33:z"));
    const char* reminder = "分组二未添加任何群号，请先添加\r\n请发送指令：分组设置";
    EXPECT_THAT(host.replies(),
                ElementsAre("本次分组a+循环任务执行完毕\r\n执行数量：1个群", reminder, testing::_));
    EXPECT_TRUE(path_exists(root + "\\10003"));
    EXPECT_THAT(pass(), IsEmpty());
    EXPECT_THAT(host.replies(), ElementsAre(reminder));
}

TEST_F(Loops, ARunIsNotPostedAgainUntilItHasEndedOrWasDropped) {
    type("开始循环#0#a");
    runs.post_runs([](auto...) { return false; });
    post();
    post();
    EXPECT_EQ(queue.size(), 1u);

    runs.forget_queued_runs();
    clock.in(2s, [&] {
        EXPECT_EQ(settings.main_loop().read(keys::run_state), "真");
        runs.forget_queued_runs();
        post();
    });
    EXPECT_EQ(pass().size(), 3u);
    EXPECT_THAT(queue, IsEmpty());
}

TEST_F(Loops, AStoppedRunStaysStopped) {
    type("开始循环#0#a");
    type_in(2s, "结束循环");
    type_in(2s, "开始循环#0#b");
    EXPECT_THAT(pass(), ElementsAre("11:a"));
    EXPECT_THAT(pass(), ElementsAre("11:b", "22:b", "33:b"));
}

TEST_F(Loops, ARunThatCouldNotRecordItsTimeSendsNothing) {
    type("开始循环#30#a");
    Handle editor = hold_file(path_of("群发设置.ini"), FILE_SHARE_READ);
    ASSERT_EQ(settings.main_loop().read(keys::loop_state), "开");
    EXPECT_THAT(pass(), IsEmpty());
    editor.reset();
    EXPECT_EQ(pass().size(), 3u);
}

TEST_F(Loops, ARunThatMeetsAHeldFileEndsAndIsNotRepeatedEarly) {
    type("加白5");
    type("开始循环#30#a");
    for (const char* file : {"群发设置.ini", "群发白名单.ini"}) {
        Handle held;
        clock.in(2s, [&] { held = hold_file(path_of(file)); });
        EXPECT_THAT(pass(), ElementsAre("11:a")) << file;
        EXPECT_THAT(host.replies(), ElementsAre(read_failed)) << file;
        held.reset();
        clock.sleep(29min);
        EXPECT_THAT(pass(), IsEmpty()) << file;
        clock.sleep(1min);
    }
    EXPECT_EQ(pass().size(), 3u);
}

}  // namespace
}  // namespace pelorin
