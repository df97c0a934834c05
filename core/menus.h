// The fixed texts of the seven menus.
#pragma once

namespace pelorin {

inline constexpr char main_menu[] =
    "===Pelorin云端===\r\n"
    "群发菜单 循环菜单\r\n"
    "分组设置 设置菜单\r\n"
    "加白菜单 群聊助手";

inline constexpr char send_menu[] =
    "=====群发菜单=====\r\n\r\n"
    "取码\r\n"
    "群发一切\r\n"
    "结束群发一切\r\n"
    "----------\r\n"
    "开始群发+内容\r\n"
    "结束群发\r\n\r\n"
    "Tips：开始群发大家好\r\n"
    "----------\r\n"
    "随机群发+内容1#内容2#内容3\r\n"
    "结束随机群发\r\n\r\n"
    "Tips：随机群发大家好#我是帅哥#我是大帅哥...\r\n"
    "----------\r\n"
    "分组*群发#内容\r\n"
    "结束分组一群发\r\n\r\n"
    "Tips：分组一群发#大家好\r\n"
    "----------\r\n"
    "分组*随机群发#内容1#内容2#内容3\r\n"
    "结束分组一随机群发\r\n\r\n"
    "Tips：分组一随机群发#大家好#我是帅哥#我是大帅哥...";

inline constexpr char loop_menu[] =
    "=====循环菜单=====\r\n\r\n"
    "开始循环#间隔#内容\r\n"
    "结束循环\r\n\r\n"
    "Tips：开始循环#30#大家好\r\n"
    "----------\r\n"
    "随机循环+间隔#内容1#内容2#内容3\r\n"
    "结束随机循环\r\n\r\n"
    "Tips：随机循环30#大家好#我是帅哥#我是大帅哥...\r\n"
    "----------\r\n"
    "分组*循环#间隔#内容\r\n"
    "结束分组*循环\r\n\r\n"
    "Tips：分组一循环#30#大家好\r\n"
    "----------\r\n"
    "分组*随机循环#间隔#内容1#内容2#内容3\r\n"
    "结束分组*随机循环\r\n\r\n"
    "Tips：分组一随机循环#30#大家好#我是帅哥#我是大帅哥...";

inline constexpr char white_list_menu[] =
    "===加白菜单===\r\n"
    "本群加白\r\n"
    "本群删白\r\n"
    "加白+群号\r\n"
    "删白+群号\r\n"
    "查看白名单\r\n"
    "清空白名单\r\n"
    "批量加白123#234\r\n"
    "批量删白123#234";

inline constexpr char join_menu[] =
    "===群聊助手===\r\n"
    "开启进群免打扰\r\n"
    "关闭进群免打扰\r\n"
    "开启进群群助手\r\n"
    "关闭进群群助手\r\n"
    "开启进群屏蔽群\r\n"
    "关闭进群屏蔽群\r\n"
    "开启受邀进群同意\r\n"
    "关闭受邀进群同意\r\n"
    "开启受邀进群拒绝\r\n"
    "关闭受邀进群拒绝";

inline constexpr char group_set_menu[] =
    "===分组设置===\r\n"
    "本群添加分组*\r\n"
    "本群删除分组*\r\n"
    "批量添加分组*\r\n"
    "批量删除分组*\r\n"
    "添加分组*#群号\r\n"
    "删除分组*#群号\r\n"
    "查看分组*\r\n"
    "清空分组*\r\n\r\n"
    "Tips：批量添加分组一#123#456#789";

inline constexpr char settings_menu[] =
    "=====设置菜单=====\r\n"
    "设置延时+延时\r\n\r\n"
    "Tips：设置延时3000";

}  // namespace pelorin
