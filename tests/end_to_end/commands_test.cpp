#include "tests/end_to_end/installation.h"
#include "tests/hold_file.h"

namespace standin {
namespace {

using Commands = UnderEachHost;
UNDER_EACH_HOST(Commands);

TEST_P(Commands, AMassSendReachesEveryGroupThatIsNotOnTheWhiteList) {
    type("设置延时0");
    type("加白22");
    calls.take();
    EXPECT_EQ(type("开始群发大家好"), by_host(0, 0, 1));
    EXPECT_THAT(sends.take(), ElementsAre("11:大家好", "5000000033:大家好"));
    const Texts made = calls.take();
    ASSERT_EQ(made.size(), 5u);
    EXPECT_EQ(made[1], by_host("取群列表(key, 10001)", "Api_GetGroupList(10001)",
                               "Api_GetGroupList_A(10001)"));
    EXPECT_EQ(made[2],
              by_host("发送群消息(key, 10001, 11, 大家好, 0)", "Api_SendMsg(10001, 2, 11, 大家好)",
                      "Api_SendMsgEx(10001, 0, 2, 11, <null>, 大家好, 0)"));
    EXPECT_TRUE(pelorin::path_exists(root + "\\10001\\群发白名单.ini"));
}

TEST_P(Commands, EveryRowOfTheChainAnswers) {
    // Each with how its last reply begins. The windows have a test of their own.
    const std::pair<const char*, const char*> exchanges[] = {
        {"菜单", "===Pelorin云端===\r\n群发菜单"},
        {"群发菜单", "=====群发菜单"},
        {"循环菜单", "=====循环菜单"},
        {"加白菜单", "===加白菜单"},
        {"群聊助手", "===群聊助手"},
        {"分组设置", "===分组设置"},
        {"设置菜单", "=====设置菜单"},
        {"本群加白", "操作成功，1已加入"},
        {"加白5", "操作成功，5已加入"},
        {"本群删白", "操作成功，已将1从"},
        {"删白5", "操作成功，已将5从"},
        {"批量加白6#7", "操作成功，批量加白"},
        {"批量删白6", "操作成功，批量删白"},
        {"查看白名单", "你的群发白名单如下：\r\n7\r\n"},
        {"清空白名单", "清空成功，"},
        {"设置延时0", "设置成功，当前群发延时：0毫秒"},
        {"结束群发一切", "已收到结束指令，即将开始结束任务"},
        {"随机群发#a#", "本次任务已完成，\r\n执行数量：3个群"},
        {"结束群发", "当前没有任务"},
        {"结束随机群发", "当前没有随机群发任务"},
        {"开始循环#30#a", "即将开始执行循环任务"},
        {"结束循环", "已收到结束指令，即将开始结束循环任务"},
        {"随机循环30#a#b", "即将开始执行随机循环任务"},
        {"结束随机循环", "已收到结束指令，即将开始结束随机群发任务"},
        {"本群添加分组一", "已将本群添加到分组一"},
        {"本群删除分组一", "已将本群从分组一"},
        {"添加分组一#5", "已将5添加到分组一"},
        {"删除分组一#5", "已将5从分组一"},
        {"批量添加分组一#6#7", "分组一批量添加已完成"},
        {"批量删除分组一#6", "已将以上群号从分组一"},
        {"查看分组一", "分组一群号：\r\n7\r\n"},
        {"分组一群发#b", "本次分组一任务执行完毕"},
        {"结束分组一群发", "当前分组一没有任务"},
        {"清空分组一", "分组一已清空完成"},
        {"开启进群免打扰", "开启成功，\r\n进群后群消息类型为：免打扰"},
        {"开启进群群助手", "开启成功，\r\n进群后群消息类型为：群助手"},
        {"开启进群屏蔽群", "开启成功，\r\n进群后群消息类型为：屏蔽群"},
        {"开启受邀进群同意", "开启成功，\r\n接收到邀请进群事件自动同意进群"},
        {"开启受邀进群拒绝", "开启成功，\r\n接收到邀请进群事件自动拒绝进群"},
        {"关闭进群免打扰", "关闭成功，\r\n已恢复默认群消息类型：接收消息并提醒"},
        {"关闭进群群助手", "关闭成功，\r\n已恢复"},
        {"关闭进群屏蔽群", "关闭成功，\r\n已恢复"},
        {"关闭受邀进群同意", "关闭成功，\r\n接收到邀请进群事件自动忽略，需手动处理"},
        {"关闭受邀进群拒绝", "关闭成功，\r\n接收到"},
    };
    for (const auto& [command, reply] : exchanges) {
        type(command);
        const Texts answers = replies.take();
        EXPECT_THAT(answers.empty() ? "" : answers.back(), testing::StartsWith(reply)) << command;
    }
    EXPECT_THAT(sends.take(), ElementsAre("11:a", "22:a", "5000000033:a", "7:b"));
}

TEST_P(Commands, AStopGetsThroughNestedAndFromAnotherThread) {
    type("设置延时0");
    for (const bool nested : {true, false}) {
        const auto record = world.on_send;
        world.on_send = [&](const std::string& group, const std::string& text) {
            record(group, text);
            if (group != "11") return;
            if (nested) return post("结束群发");
            std::jthread([&] { type("结束群发"); }).join();
        };
        host->main_thread.run([&] { type("开始群发a"); });
        world.on_send = record;
        EXPECT_THAT(sends.take(), ElementsAre("11:a"));
        EXPECT_EQ(replies.take().back(), "本次任务已完成，\r\n执行数量：1个群");
    }
}

TEST_P(Commands, TheAwaitedMessageArrivesInsideTheWaitingCommand) {
    type("设置延时0");
    post("取码");
    post("[pic,a]");
    EXPECT_TRUE(replies.gets("\\u005bpic,a\\u005d"));

    post("群发一切");
    post(R"({"app":1})");
    EXPECT_TRUE(replies.gets("执行完毕，\r\n执行数量：3个"));
    const std::string sent =
        by_host(R"([card,force_send=false,val={"app":1}])", R"({"app":1})", R"({"app":1})");
    EXPECT_THAT(sends.take(), ElementsAre("11:" + sent, "22:" + sent, "5000000033:" + sent));
}

TEST_P(Commands, TheCapturePromptIsNotCapturedWhenTheHostHandsItBack) {
    type("设置延时0");
    world.on_send = [this, record = world.on_send](const std::string& group,
                                                   const std::string& text) {
        record(group, text);
        if (group != "1" || !text.starts_with("请在60秒内")) return;
        post(text);
        post("a");
    };
    post("群发一切");
    EXPECT_TRUE(replies.gets("执行完毕"));
    EXPECT_THAT(sends.take(), ElementsAre("11:a", "22:a", "5000000033:a"));
}

TEST_P(Commands, OtherPeoplesAndEmptyMessagesLeaveNoTrace) {
    EXPECT_EQ(host->message("10002", "1", "加白5"), by_host(0, 0, 1));
    host->message(std::to_string(10001 + (1LL << 32)), "1", "加白5");
    host->message(world.robot, "1", "");
    host->message(world.robot, "1", nullptr);
    EXPECT_THAT(calls.take(), IsEmpty());
    EXPECT_FALSE(pelorin::path_exists(root));
}

TEST_P(Commands, SurviveBadInput) {
    world.loses_group_list = true;
    type("开始群发a");
    EXPECT_EQ(replies.take().back(), "本次任务已完成，\r\n执行数量：0个群");

    std::string numbers;
    for (int i = 0; i < 20'000; ++i) numbers += std::to_string(i) + "#";
    for (const char* start : {"加白", "批量加白", "随机循环", "批量添加分组一#", "设置延时"}) {
        type(start + numbers + "\xD6");
        EXPECT_THAT(replies.take(), ElementsAre("操作失败，内容过长，无法保存")) << start;
    }
}

TEST_P(Commands, DecideHowAnInvitationIsAnswered) {
    const auto answer = [&] {
        calls.take();
        EXPECT_EQ(host->invitation("77", "555", "9000000009"), by_host(0, 0, 1));
        return calls.take();
    };
    const char* refusal = by_host("处理群验证事件(key, 10001, 77, 555, 9000000009, 12, 1, )",
                                  "Api_HandleGroupEventEx(10001, 77, 9000000009, 2, 1)",
                                  "Api_HandleGroupEvent(10001, 9000000009, 20, , 0)");
    EXPECT_THAT(answer(), ElementsAre(refusal));
    type("开启受邀进群同意");
    EXPECT_THAT(answer(),
                ElementsAre(by_host("处理群验证事件(key, 10001, 77, 555, 9000000009, 11, 1, )",
                                    "Api_HandleGroupEventEx(10001, 77, 9000000009, 1, 1)",
                                    "Api_HandleGroupEvent(10001, 9000000009, 10, , 0)")));
    {
        const pelorin::Handle backup = pelorin::hold_file(root + "\\10001\\群聊助手.ini");
        EXPECT_THAT(answer(), IsEmpty());
    }
    type("关闭受邀进群同意");
    EXPECT_THAT(answer(), IsEmpty());
    type("开启受邀进群拒绝");
    EXPECT_THAT(answer(), ElementsAre(refusal));
}

using Xiaolizi = Installation;

TEST_F(Xiaolizi, SetsTheReceiveModeWhenTheRobotItselfJoins) {
    load(Kind::xiaolizi);
    const struct {
        const char* command;
        int event;
        const char* subject;
        Texts expected;
    } cases[] = {
        {"开启进群免打扰", 2, "10001", {"置群消息接收(key, 10001, 77, 4)"}},
        {"开启进群群助手", 25, "10001", {"置群消息接收(key, 10001, 77, 2)"}},
        {"开启进群屏蔽群", 2, "10001", {"置群消息接收(key, 10001, 77, 3)"}},
        {"开启进群屏蔽群", 2, "555", {}},
        {"开启进群屏蔽群", 25, "555", {}},
        {"关闭进群免打扰", 2, "10001", {}},
    };
    for (const auto& c : cases) {
        type(c.command);
        calls.take();
        host->xiaolizi_event(c.event, "77", c.subject);
        EXPECT_EQ(calls.take(), c.expected) << c.command << c.event;
    }
}

}  // namespace
}  // namespace standin
