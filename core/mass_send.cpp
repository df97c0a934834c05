#include "core/mass_send.h"

#include "core/content.h"
#include "core/group_walk.h"
#include "support/numbers.h"
#include "support/text.h"

namespace pelorin {
namespace {

TaskSwitch switch_of(const Robot& robot) {
    return {robot, robot.settings.main_send(), keys::send_state};
}

void mass_send(const Command& command, TaskSwitch& task, const Content& content) {
    const Robot& robot = command.robot;
    task.pause(task_lead_in);
    const WalkEnd end = walk_groups(robot, robot.group_list(), task, WhiteList::applies,
                                    [text = content.pick()] { return text; });
    task.finish();
    command.reply(end.report("本次任务已完成，"));
}

}  // namespace

void set_delay(const Command& command) {
    const std::string delay = command.after("设置延时");
    if (!starts_with_digit(delay)) {
        return command.reply("设置失败，请输入需要设置的延时。\r\nTips：设置延时3000");
    }
    const Section system = command.robot.settings.system();
    command.report(system.write(keys::delay, std::string(gbk::trim_white_space(delay))),
                   "设置成功，当前群发延时：" + delay + "毫秒");
}

void start_mass_send(const Command& command) {
    const Content content(command.after("开始群发"));
    if (content.empty()) return command.reply("请输入群发内容，\r\nTips：开始群发大家好");

    TaskSwitch task = switch_of(command.robot);
    const Outcome outcome = task.turn_on();
    // The announcement goes out even when the refusal follows it.
    const std::string announcement = "即将开始执行任务，\r\n任务内容：" + content.typed();
    if (command.report(outcome, announcement, announcement)) {
        mass_send(command, task, content);
    } else if (outcome == Outcome::unchanged) {
        command.reply("当前有任务正在进行中，请先结束任务\r\nTips：结束任务");
    }
}

// A stop gets no answer of its own: the send reports when it has ended.
void stop_mass_send(const Command& command) {
    command.report(switch_of(command.robot).turn_off(), {}, "当前没有任务正在进行中，无需结束任务");
}

void start_random_mass_send(const Command& command) {
    const Content content(command.after("随机群发"));
    const char* busy = "当前有循随机群发任务正在进行中，请先结束随机取发任务\r\nTips：结束随机群发";
    TaskSwitch task = switch_of(command.robot);
    if (content.empty() || count_occurrences(command.message, "#") < 2) {
        return command.reply(
            task.refusal(busy, "请将指令填写完整，\r\nTips：：随机群发#你好#我好"));
    }
    const std::string announcement = "即将开始执行随机群发任务，\r\n随机内容：" + content.lines();
    if (!command.report(task.turn_on(), announcement, busy)) return;
    // Only a record for the owner, so it does not matter if it cannot be kept.
    command.robot.settings.main_send().write(keys::send_content, content.storable());
    mass_send(command, task, content);
}

void stop_random_mass_send(const Command& command) {
    command.report(switch_of(command.robot).turn_off(), {},
                   "当前没有随机群发任务正在进行中，无需结束任务");
}

}  // namespace pelorin
