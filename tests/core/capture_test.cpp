#include <thread>

#include "core/menus.h"
#include "tests/core/rig.h"

namespace pelorin {
namespace {

class Capture : public Rig {
protected:
    Texts capture(const std::string& message) {
        type_in(5s, message);
        type("群发一切");
        return host.sends();
    }
};

TEST_F(Capture, OnlyTheFirstMediaMessageOfTheMinuteGetsItsCode) {
    type_in(1s, "hello");
    type_in(2s, "[Audio,a=淺\\]");
    type_in(3s, "[pic,b]");
    type("取码");
    type_in(1s, "[litleVideo");
    type("取码");
    type("取码");
    type("[pic,too late]");
    const char* prompt = "请在60秒内发送需要取码的内容";
    EXPECT_THAT(host.replies(), ElementsAre(prompt, "\\u005bAudio,a=淺\\u005c\\u005d", prompt,
                                            "\\u005blitleVideo", prompt));
    EXPECT_EQ(clock.elapsed, 3min);
    EXPECT_FALSE(settings.code_text().file_exists());
}

TEST_F(Capture, ACapturedCommandIsSentAndThenObeyed) {
    type("加白22");
    host.replies();
    type_in(6s, "not this one");
    EXPECT_THAT(capture("菜单"), ElementsAre("11:菜单", "33:菜单"));
    EXPECT_THAT(host.replies(), ElementsAre("请在60秒内发送需要群发的内容",
                                            "执行完毕，\r\n执行数量：3个", main_menu));
    EXPECT_FALSE(settings.capture().file_exists());
}

TEST_F(Capture, OnlyAMediaCodeIsChanged) {
    const std::pair<const char*, std::string> cases[] = {
        {"a#b\\u4e2d", "a#b\\u4e2d"},         {"#", "#"},
        {"[pic,\\u4e2d]", "[pic,中]"},        {"#[pic,\\u005Cu0041]#", "[pic,\\u0041]"},
        {R"({"app":"x"})", R"({"app":"x"})"},
    };
    for (const auto& [message, sent] : cases) {
        EXPECT_THAT(capture(message), ElementsAre("11:" + sent, "22:" + sent, "33:" + sent));
    }
}

TEST_F(Capture, StopsOnCommand) {
    type_in(7s, "结束群发一切");
    EXPECT_THAT(capture("a"), ElementsAre("11:a"));
    EXPECT_THAT(host.replies(), ElementsAre(testing::_, "已收到结束指令，即将开始结束任务",
                                            "执行完毕，\r\n执行数量：1个"));
    EXPECT_FALSE(settings.main_send().file_exists());
}

TEST_F(Capture, AWindowWhoseMinuteIsOverCapturesNothing) {
    write_file("群发一切.ini", "[群发一切]\r\n获取状态=开\r\n");
    type("left behind by a host that was killed");
    clock.in(5s, [&] {
        clock.sleep(1min);
        type("the command is still held up");
    });
    type("群发一切");
    EXPECT_THAT(host.sends(), IsEmpty());
    EXPECT_FALSE(settings.capture().file_exists());
}

TEST_F(Capture, OfMessagesAtOneMomentOneIsCaptured) {
    clock.in(5s, [&] {
        std::vector<std::jthread> threads;
        for (int i = 0; i < 6; ++i) threads.emplace_back([this] { type("a"); });
    });
    type("群发一切");
    EXPECT_THAT(host.sends(), ElementsAre("11:a", "22:a", "33:a"));
}

}  // namespace
}  // namespace pelorin
