#include "core/loop_commands.h"

#include "core/task_switch.h"
#include "support/numbers.h"
#include "support/text.h"

namespace pelorin {
namespace {

Outcome turn_main_loop_off(const Command& command) {
    TaskSwitch loop(command.robot, command.robot.settings.main_loop(), keys::loop_state);
    return loop.turn_off({{keys::notice_group, command.group}});
}

}  // namespace

void request_loop(const Command& command, const Section& loop, const LoopRequest& request) {
    TaskSwitch task(command.robot, loop, keys::loop_state);
    if (!starts_with_digit(request.interval) || request.content.empty()) {
        return command.reply(task.refusal(request.busy, request.usage));
    }
    const Outcome outcome =
        task.turn_on({{keys::loop_interval, std::string(gbk::trim_white_space(request.interval))},
                      {keys::loop_content, request.content.storable()},
                      {keys::notice_group, command.group}});
    command.report(outcome, request.started, request.busy);
}

void start_loop(const Command& command) {
    const std::string interval = text_between(command.message, "#", "#");
    const Content content(command.after("#"));
    request_loop(command, command.robot.settings.main_loop(),
                 {.interval = interval,
                  .content = content,
                  .started = "即将开始执行循环任务，\r\n循环间隔：" + interval + "\r\n循环内容：" +
                             content.typed(),
                  .busy = "当前有循环任务正在进行中，请先结束循环任务\r\nTips：结束循环",
                  .usage = "请将指令填写完整，\r\nTips：：开始循环#30#大家好"});
}

void stop_loop(const Command& command) {
    command.report(turn_main_loop_off(command), "已收到结束指令，即将开始结束循环任务",
                   "当前没有循环任务正在进行中，无需结束循环任务");
}

void start_random_loop(const Command& command) {
    const std::string interval = text_between(command.message, "随机循环", "#");
    const bool has_alternatives = count_occurrences(command.message, "#") >= 2;
    const Content content(has_alternatives ? text_after_first(command.message, "#") : "");
    request_loop(
        command, command.robot.settings.main_loop(),
        {.interval = interval,
         .content = content,
         .started = "即将开始执行随机循环任务，\r\n循环间隔：" + interval + "\r\n随机内容：" +
                    content.lines(),
         .busy = "当前有随机循环任务正在进行中，请先结束随机循环任务\r\nTips：结束随机循环",
         .usage = "请将指令填写完整，\r\nTips：：随机循环30#你好#我好"});
}

void stop_random_loop(const Command& command) {
    command.report(turn_main_loop_off(command), "已收到结束指令，即将开始结束随机群发任务",
                   "当前没有随机循环任务正在进行中，无需结束任务");
}

}  // namespace pelorin
