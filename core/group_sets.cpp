#include "core/group_sets.h"

#include <optional>

#include "core/group_list.h"
#include "core/group_walk.h"
#include "core/loop_commands.h"
#include "support/text.h"

namespace pelorin {
namespace {

struct GroupSet {
    std::string title;  // 分组 and the name: the set's section, and how the replies call it.
    Section section;
    StoredGroupList list;
};

// Answers the owner itself when the name is not fit to be stored.
std::optional<GroupSet> open_set(const Command& command, const std::string& name) {
    const std::string title = "分组" + name;
    if (!Section::is_valid_name(title)) {
        command.reply("操作失败，分组名称无效");
        return std::nullopt;
    }
    const Section section = command.robot.settings.group_set(title);
    return GroupSet{title, section, {command.robot.services, section, keys::set_groups}};
}

std::optional<GroupSet> open_set_before_hash(const Command& command, std::string_view word) {
    return open_set(command, text_between(command.message, word, "#"));
}

std::string usage(std::string_view example) {
    return "请将指令填写完整，\r\nTips：" + std::string(example);
}

struct Action {
    const char* word;
    bool is_loop;
    const char* task;  // As the refusal calls it.
    const char* example;
};

constexpr Action actions[] = {
    {"群发", false, "群发", "分组一群发#大家好"},
    {"随机群发", false, "随机", "分组一随机群发#大家好#我是帅哥#我是大帅哥..."},
    {"循环", true, "循环", "分组一循环#30#大家好"},
    {"随机循环", true, "随机循环", "分组一随机循环#30#大家好#我是帅哥#我是大帅哥..."},
};

struct SetAction {
    GroupSet set;
    const Action& action;
};

// Reads 一群发 and the like: a name of two bytes, then an action. Anything else is no command.
std::optional<SetAction> read_set_action(const Command& command, const std::string& text) {
    constexpr std::size_t name_size = 2;
    for (const Action& action : actions) {
        if (text.size() < name_size || text.substr(name_size) != action.word) continue;
        if (auto set = open_set(command, text.substr(0, name_size))) return SetAction{*set, action};
    }
    return std::nullopt;
}

void mass_send_group_set(const Command& command, const GroupSet& set, TaskSwitch& task,
                         const Content& content) {
    task.pause(task_lead_in);
    std::string report = read_failed_text;
    if (const auto list = set.list.read()) {
        const WalkEnd end = walk_groups(command.robot, list->groups(), task, WhiteList::is_ignored,
                                        [text = content.pick()] { return text; });
        report = list->empty() ? empty_set_reminder(set.section)
                               : end.report("本次" + set.title + "任务执行完毕");
    }
    task.finish();
    command.reply(report);
}

}  // namespace

std::string empty_set_reminder(const Section& set) {
    return set.name() + "未添加任何群号，请先添加\r\n请发送指令：分组设置";
}

void start_set_task(const Command& command) {
    const auto request = read_set_action(command, text_between(command.message, "分组", "#"));
    if (!request) return;
    const auto& [set, action] = *request;
    const std::string started = "即将开始执行" + set.title + action.word + "任务，\r\n";
    const std::string busy = "当前" + set.title + "有" + action.task +
                             "任务正在进行中，请先结束任务\r\nTips：结束" + set.title + action.word;
    if (action.is_loop) {
        const std::string interval = text_between(command.message, "#", "#");
        const Content content(text_after_first(text_after_first(command.message, "#"), "#"));
        return request_loop(
            command, set.section,
            {.interval = interval,
             .content = content,
             .started = started + "循环间隔：" + interval + "\r\n循环内容：" + content.typed(),
             .busy = busy,
             .usage = usage(action.example)});
    }
    const Content content(command.after(action.word + std::string("#")));
    TaskSwitch task(command.robot, set.section, keys::send_state);
    if (content.empty()) return command.reply(task.refusal(busy, usage(action.example)));
    if (command.report(task.turn_on({{keys::notice_group, command.group}}),
                       started + "群发内容：" + content.typed(), busy)) {
        mass_send_group_set(command, set, task, content);
    }
}

void stop_set_task(const Command& command) {
    const auto request = read_set_action(command, command.after("结束分组"));
    if (!request) return;
    const auto& [set, action] = *request;
    TaskSwitch task(command.robot, set.section,
                    action.is_loop ? keys::loop_state : keys::send_state);
    command.report(
        task.turn_off(),
        "已收到结束指令，即将开始结束" + set.title + (action.is_loop ? "循环任务" : "群发任务"),
        "当前" + set.title +
            (action.is_loop ? "没有循环任务正在进行中，无需结束循环"
                            : "没有任务正在进行中，无需结束任务"));
}

void add_this_group_to_set(const Command& command) {
    const auto set = open_set(command, command.after("本群添加分组"));
    if (!set) return;
    command.report(set->list.add(GroupList(command.group)), "已将本群添加到" + set->title + "，",
                   "本群已存在" + set->title + "，无需重复添加");
}

void remove_this_group_from_set(const Command& command) {
    const auto set = open_set(command, command.after("本群删除分组"));
    if (!set) return;
    command.report(set->list.remove(GroupList(command.group)),
                   "已将本群从" + set->title + "内删除，",
                   "本群未存在" + set->title + "，无需删除");
}

void add_to_set(const Command& command) {
    const auto set = open_set_before_hash(command, "添加分组");
    if (!set) return;
    const std::string group = command.after("#");
    const GroupList groups(group);
    if (groups.empty()) return command.reply(usage("添加分组*#群号"));
    command.report(set->list.add(groups), "已将" + group + "添加到" + set->title + "，",
                   group + "已存在" + set->title + "，无需重复添加");
}

void remove_from_set(const Command& command) {
    const auto set = open_set_before_hash(command, "删除分组");
    if (!set) return;
    const std::string group = command.after("#");
    const GroupList groups(group);
    if (groups.empty()) return command.reply(usage("删除分组*#群号"));
    command.report(set->list.remove(groups), "已将" + group + "从" + set->title + "内删除，",
                   group + "未存在" + set->title + "，无需删除");
}

void add_many_to_set(const Command& command) {
    const auto set = open_set_before_hash(command, "批量添加分组");
    if (!set) return;
    const GroupList groups(text_after_first(command.message, "#"));
    if (groups.empty()) return command.reply(usage("批量添加分组一#123#456#789"));
    const std::string success = set->title + "批量添加已完成，";
    command.report(
        set->list.change([&](const GroupList& list) { return groups.followed_by(list); }), success,
        success);
}

void remove_many_from_set(const Command& command) {
    const auto set = open_set_before_hash(command, "批量删除分组");
    if (!set) return;
    const GroupList groups(text_after_first(command.message, "#"));
    if (groups.empty())
        return command.reply("请输入需要删除的群号码\r\nTips：批量删除分组一#123#456");
    const auto list = set->list.read();
    if (!list) return command.reply(read_failed_text);
    if (list->empty()) return command.reply(set->title + "未添加过群号，无需删除");
    const std::string success = "已将以上群号从" + set->title + "内删除完成，";
    command.report(set->list.remove(groups), success, success);
}

void show_set(const Command& command) {
    const auto set = open_set(command, command.after("查看分组"));
    if (!set) return;
    const auto list = set->list.read();
    if (!list) return command.reply(read_failed_text);
    command.reply(set->title +
                  (list->empty() ? "未添加过任何群号，" : "群号：\r\n" + list->lines()));
}

void clear_set(const Command& command) {
    const auto set = open_set(command, command.after("清空分组"));
    if (!set) return;
    command.report(set->list.clear(), set->title + "已清空完成，",
                   set->title + "未添加过任何群号，无需清空");
}

}  // namespace pelorin
