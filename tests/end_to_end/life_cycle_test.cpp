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

    bool unmaps() {
        return eventually([&] { return !host->is_library_mapped(); });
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
    type("开始循环#30#一\r\n二");
    EXPECT_TRUE(replies.gets("本次循环任务已完成，\r\n执行数量：3个群"));
    EXPECT_THAT(sends.take(), ElementsAre("11:一\r\n二", "22:一\r\n二", "5000000033:一\r\n二"));
}

TEST_P(LifeCycle, ARunGoesOnAcrossDisableAndUnloadAndHoldsNoOtherLoopUp) {
    hold_the_first_send();
    type("设置延时0");
    type("开始循环#0#a");
    host->enable();
    ASSERT_TRUE(sends.gets("11:a"));

    host->disable();
    type("添加分组一#5");
    type("分组一循环#30#b");
    host->enable();
    EXPECT_TRUE(replies.gets("本次分组一循环任务执行完毕"));

    host->unload();
    EXPECT_TRUE(host->is_library_mapped());
    release();
    EXPECT_TRUE(unmaps());
    EXPECT_THAT(sends.take(), ElementsAre("11:a", "5:b", "22:a", "5000000033:a"));
}

TEST_P(LifeCycle, AnUnloadInsideAWaitingCommandLetsItEnd) {
    type("设置延时0");
    post("开始群发a");
    host->unload();
    EXPECT_TRUE(unmaps());
    EXPECT_EQ(sends.take().size(), 3u);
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
