#include "core/command_table.h"

#include "core/capture.h"
#include "core/content.h"
#include "core/group_sets.h"
#include "core/join_settings.h"
#include "core/loop_commands.h"
#include "core/mass_send.h"
#include "core/menus.h"
#include "core/white_list.h"

namespace pelorin {
namespace {

enum Match { whole, prefix };

struct Row {
    std::string_view word;
    Match match;
    void (*run)(const Command&);
};

template <const char* menu>
void show(const Command& command) {
    command.reply(menu);
}

// The first match wins, so a whole word stands above any prefix that it begins with.
// clang-format off
constexpr Row rows[] = {
    {"菜单",             whole,  show<main_menu>},
    {"群发菜单",         whole,  show<send_menu>},
    {"循环菜单",         whole,  show<loop_menu>},
    {"加白菜单",         whole,  show<white_list_menu>},
    {"群聊助手",         whole,  show<join_menu>},
    {"分组设置",         whole,  show<group_set_menu>},
    {"设置菜单",         whole,  show<settings_menu>},

    {"本群加白",         whole,  add_this_group_to_white_list},
    {"加白",             prefix, add_to_white_list},
    {"本群删白",         whole,  remove_this_group_from_white_list},
    {"删白",             prefix, remove_from_white_list},
    {"批量加白",         prefix, add_many_to_white_list},
    {"批量删白",         prefix, remove_many_from_white_list},
    {"查看白名单",       whole,  show_white_list},
    {"清空白名单",       whole,  clear_white_list},

    {"设置延时",         prefix, set_delay},
    {"开始群发",         prefix, start_mass_send},
    {"结束群发一切",     whole,  stop_capture_send},
    {"结束群发",         prefix, stop_mass_send},
    {"随机群发",         prefix, start_random_mass_send},
    {"结束随机群发",     whole,  stop_random_mass_send},

    {"开始循环",         prefix, start_loop},
    {"结束循环",         prefix, stop_loop},
    {"随机循环",         prefix, start_random_loop},
    {"结束随机循环",     whole,  stop_random_loop},

    {"分组",             prefix, start_set_task},
    {"结束分组",         prefix, stop_set_task},
    {"本群添加分组",     prefix, add_this_group_to_set},
    {"本群删除分组",     prefix, remove_this_group_from_set},
    {"添加分组",         prefix, add_to_set},
    {"删除分组",         prefix, remove_from_set},
    {"批量添加分组",     prefix, add_many_to_set},
    {"批量删除分组",     prefix, remove_many_from_set},
    {"查看分组",         prefix, show_set},
    {"清空分组",         prefix, clear_set},

    {"开启进群免打扰",   whole,  choose_receive_mode},
    {"开启进群群助手",   whole,  choose_receive_mode},
    {"开启进群屏蔽群",   whole,  choose_receive_mode},
    {"开启受邀进群同意", whole,  agree_to_invitations},
    {"开启受邀进群拒绝", whole,  refuse_invitations},
    {"关闭进群免打扰",   whole,  reset_receive_mode},
    {"关闭进群群助手",   whole,  reset_receive_mode},
    {"关闭进群屏蔽群",   whole,  reset_receive_mode},
    {"关闭受邀进群同意", whole,  ignore_invitations},
    {"关闭受邀进群拒绝", whole,  ignore_invitations},

    {"取码",             whole,  open_code_window},
    {picture_code,       prefix, answer_media_code},
    {video_code,         prefix, answer_media_code},
    {voice_code,         prefix, answer_media_code},
    {"群发一切",         whole,  open_capture_window},
};
// clang-format on

}  // namespace

void handle_command(const Command& command) {
    for (const Row& row : rows) {
        if (row.match == whole ? command.message == row.word
                               : command.message.starts_with(row.word)) {
            return row.run(command);
        }
    }
}

}  // namespace pelorin
