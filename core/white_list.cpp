#include "core/white_list.h"

#include "core/group_list.h"
#include "support/text.h"

namespace pelorin {
namespace {

StoredGroupList white_list_of(const Robot& robot) {
    return {robot.services, robot.settings.white_list(), keys::white_list};
}

void white_list_add(const Command& command, const std::string& group) {
    command.report(white_list_of(command.robot).add(GroupList(group)),
                   "操作成功，" + group + "已加入到群发白名单内",
                   "操作失败，" + group + "已存在群发白名单内");
}

void white_list_remove(const Command& command, const std::string& group) {
    command.report(white_list_of(command.robot).remove(GroupList(group)),
                   "操作成功，已将" + group + "从群发白名单内删除",
                   "操作失败，" + group + "未存在群发白名单内");
}

std::optional<GroupList> read_white_list(const Robot& robot) { return white_list_of(robot).read(); }

}  // namespace

void add_this_group_to_white_list(const Command& command) {
    white_list_add(command, command.group);
}

void add_to_white_list(const Command& command) {
    const std::string group = digits_of(command.message);
    if (group.empty()) {
        return command.reply("操作失败，请输入需要加入群发白名单内的群号码\r\nTips：加白12345678");
    }
    white_list_add(command, group);
}

void remove_this_group_from_white_list(const Command& command) {
    white_list_remove(command, command.group);
}

void remove_from_white_list(const Command& command) {
    const std::string group = digits_of(command.message);
    if (group.empty()) {
        return command.reply("操作失败，请输入需要删除白名单的群号码\r\nTips：删白12345678");
    }
    white_list_remove(command, group);
}

void add_many_to_white_list(const Command& command) {
    const std::string argument = command.after("批量加白");
    const GroupList groups(argument);
    if (groups.empty() || !gbk::contains(argument, "#")) {
        return command.reply(
            "操作失败，请输入需要批量加白的群号码\r\nTips：批量加白123#345#456...");
    }
    // A first batch is kept in its order. Later groups are put in front one by one.
    const Outcome outcome = white_list_of(command.robot).change([&](const GroupList& list) {
        return list.empty() ? groups : groups.without(list).reversed().followed_by(list);
    });
    const std::string success = "操作成功，批量加白成功";
    command.report(outcome, success, success);
}

void remove_many_from_white_list(const Command& command) {
    const GroupList groups(command.after("批量删白"));
    if (groups.empty()) {
        return command.reply(
            "操作失败，请输入需要批量删白的群号码\r\nTips：批量删白123#345#456...");
    }
    const auto list = read_white_list(command.robot);
    if (!list) return command.reply(read_failed_text);
    if (list->empty()) return command.reply("操作失败，未添加过任何白名单");
    const std::string success = "操作成功，批量删白成功";
    command.report(white_list_of(command.robot).remove(groups), success, success);
}

void show_white_list(const Command& command) {
    const auto list = read_white_list(command.robot);
    if (!list) return command.reply(read_failed_text);
    command.reply(command.robot.settings.white_list().file_exists()
                      ? "你的群发白名单如下：\r\n" + list->lines()
                      : "你还未添加过任何白名单");
}

void clear_white_list(const Command& command) {
    const Section section = command.robot.settings.white_list();
    if (!section.file_exists()) return command.reply("你还未添加过任何白名单，无需清空");
    std::unique_lock lock(command.robot.services.change_mutex);
    const bool deleted = section.delete_file();
    lock.unlock();
    command.reply(deleted ? "清空成功，" : "清空失败，请联系作者");
}

}  // namespace pelorin
