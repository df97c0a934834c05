#include "support/event_object.h"
#include "tests/end_to_end/installation.h"

namespace standin {
namespace {

class LifeCycle : public UnderEachHost {
protected:
    LifeCycle() { released_.create(true); }
    void TearDown() override {
        release();
        host.reset();
    }

    // Keeps whichever thread sends to group 11 inside the host's function.
    void hold_the_first_send() {
        world.on_send = [this, record = world.on_send](const std::string& group,
                                                       const std::string& text) {
            record(group, text);
            if (group == "11") released_.wait();
        };
    }
    void release() { released_.set(); }

    void start_a_loop_that_is_held(int delay) {
        hold_the_first_send();
        type("设置延时" + std::to_string(delay));
        type("开始循环#30#a");
        host->enable();
    }

    bool unmaps() {
        return eventually([&] { return !host->is_library_mapped(); });
    }

    std::string stored(const std::string& file, const char* section, const char* key) const {
        char value[64];
        const std::string path = root + "\\10001\\" + file;
        return {value,
                GetPrivateProfileStringA(section, key, "", value, sizeof value, path.c_str())};
    }

private:
    pelorin::EventObject released_;
};
UNDER_EACH_HOST(LifeCycle);

TEST_P(LifeCycle, EnablingStartsOneSchedulerAndUnloadingLeavesNothing) {
    EXPECT_EQ(host->disable(), by_host(0, 0, 10));
    EXPECT_EQ(host->enable(), by_host(0, 0, 10));
    host->enable();
    const auto log = [&](const std::string& text) {
        return by_host("输出日志(key, " + text + ", 32768, 16777215)",
                       "Api_OutPutLog(" + text + ")", "Api_OutPut(" + text + ")");
    };
    EXPECT_EQ(calls.count(log("线程池创建成功")), 1);
    EXPECT_EQ(calls.count(log("循环线程投递成功")), 1);
    EXPECT_TRUE(eventually([&] { return pelorin::path_exists(root + "\\10001"); }));

    EXPECT_EQ(host->unload(), by_host(0, 0, 10));
    EXPECT_TRUE(unmaps());
    EXPECT_TRUE(eventually(
        [] { return !GetModuleHandleA("Bot.dll") && !GetModuleHandleA("MyQQApi.DLL"); }));
    EXPECT_FALSE(pelorin::path_exists(root + "\\99999"));
}

TEST_P(LifeCycle, ALogInCreatesTheRobotsFolder) {
    pelorin::ensure_folder(root);
    host->log_in("555");
    EXPECT_TRUE(pelorin::path_exists(root + by_host("\\10001", "\\555", "\\555")));
    if (GetParam() == Kind::xiaolizi) return;
    host->log_in("..\\outside");
    EXPECT_FALSE(pelorin::path_exists(desktop.path() + "\\outside"));
}

TEST_P(LifeCycle, LoopsRunAtTheSchedulersNextPass) {
    host->enable();
    ASSERT_TRUE(eventually([&] { return pelorin::path_exists(root + "\\10001"); }));
    type("设置延时0");
    type("开始循环#30#一\r\n5\x80");
    EXPECT_TRUE(replies.gets("本次循环任务已完成，\r\n执行数量：3个群"));
    EXPECT_THAT(sends.take(),
                ElementsAre("11:一\r\n5\x80", "22:一\r\n5\x80", "5000000033:一\r\n5\x80"));
}

TEST_P(LifeCycle, ARunGoesOnAcrossADisableAndHoldsNoOtherLoopUp) {
    start_a_loop_that_is_held(0);
    ASSERT_TRUE(sends.gets("11:a"));

    host->disable();
    type("添加分组一#5");
    type("分组一循环#30#b");
    host->enable();
    EXPECT_TRUE(replies.gets("本次分组一循环任务执行完毕"));

    host->disable();
    release();
    EXPECT_TRUE(replies.gets("本次循环任务已完成"));
    EXPECT_THAT(sends.take(), ElementsAre("11:a", "5:b", "22:a", "5000000033:a"));
}

TEST_P(LifeCycle, ASecondCopyOfTheLibraryLeavesARunningLoopAlone) {
    start_a_loop_that_is_held(300);
    ASSERT_TRUE(sends.gets("11:a"));
    host->disable();

    // The end of the set's run shows that the copy has had its look at both loops.
    type("添加分组一#5");
    type("分组一循环#30#b");
    install(built("pelorin.dll"), "copy.dll");
    Host copy(GetParam(), world, desktop.path() + "\\copy.dll");
    copy.enable();
    EXPECT_TRUE(replies.gets("本次分组一循环任务执行完毕"));
    release();
    EXPECT_TRUE(replies.gets("本次循环任务已完成"));
    EXPECT_THAT(sends.take(), ElementsAre("11:a", "5:b", "22:a", "5000000033:a"));
}

// Every wait here would outlast the test's patience.
TEST_P(LifeCycle, AnUnloadEndsEveryWaitAndNoHostCallFollows) {
    type("设置延时60000");
    type("批量添加分组一#5#6");
    type("开始循环#30#loop");
    host->enable();
    WindowThread other;
    other.post([&] { type("分组一群发#set"); });
    post("开始群发nested");
    ASSERT_TRUE(sends.gets("11:", 2) && sends.gets("5:"));
    post("群发一切");
    post("开始群发captured");
    ASSERT_TRUE(sends.gets("11:开始群发captured"));
    other.post([&] { type("取码"); });
    other.run([] {});

    host->unload();
    calls.take();
    EXPECT_TRUE(unmaps());
    EXPECT_THAT(calls.take(), IsEmpty());
    EXPECT_EQ(sends.take().size(), 4u);
    EXPECT_EQ(stored("群发设置.ini", "群发设置", "群发状态"), "关");
    EXPECT_EQ(stored("分组设置.ini", "分组一", "群发状态"), "关");
    EXPECT_FALSE(pelorin::path_exists(root + "\\10001\\群发一切.ini"));
}

// The process may end before a thread that is inside the host ever comes back.
TEST_P(LifeCycle, AnUnloadSettlesTheFilesItselfAndThePluginCanBeUsedAgain) {
    start_a_loop_that_is_held(0);
    std::jthread sender([&] { type("开始群发b"); });
    EXPECT_TRUE(sends.gets("11:", 2));

    host->say_goodbye();
    EXPECT_EQ(stored("群发设置.ini", "群发设置", "群发状态"), "关");
    EXPECT_EQ(stored("群发设置.ini", "循环设置", "循环状态"), "开");
    EXPECT_NE(stored("群发设置.ini", "循环设置", "循环时间"), "");

    sends.take();
    replies.take();
    host->enable();
    post("开始群发c");
    EXPECT_TRUE(replies.gets("即将开始执行任务"));
    release();
    sender.join();
    EXPECT_TRUE(replies.gets("本次任务已完成"));
    EXPECT_THAT(sends.take(), ElementsAre("11:c", "22:c", "5000000033:c"));
    EXPECT_EQ(replies.take().size(), 2u);
}

TEST_P(LifeCycle, TheLibraryCanBeFreedAndTheProcessEndWhateverIsRunning) {
    const auto exit_in_the_middle = [&] {
        type("开始循环#0#a");
        host->enable();
        post("开始群发b");
        sends.gets("11:", 2);
        host->free_library();
        ExitProcess(sends.gets("22:", 2) ? 42 : 1);
    };
    EXPECT_EXIT(exit_in_the_middle(), testing::ExitedWithCode(42), "");
}

}  // namespace
}  // namespace standin
