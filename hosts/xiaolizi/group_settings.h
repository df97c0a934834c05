// Xiaolizi: what a group's administrators set. Its name, its notices and its permissions.
#pragma once

#include "hosts/xiaolizi/caller.h"

namespace pelorin {

class XlzGroupSettings : public virtual XlzCaller {
public:
    std::string query_group_settings(Qq robot, GroupId group) const {
        return call<std::string>("查询群设置", robot, group);
    }
    bool change_group_name(Qq robot, GroupId group, Text name) const {
        return call<bool>("修改群名称", robot, group, name);
    }
    bool upload_group_avatar(Qq robot, GroupId group, ByteView picture) const {
        return call<bool>("上传群头像", robot, group, picture);
    }
    // The host takes the bytes last.
    std::string send_group_announcement(Qq robot, GroupId group, Text text1, Text text2,
                                        ByteView bytes = {}, Text text3 = {}, bool flag1 = false,
                                        bool flag2 = false, bool flag3 = false, bool flag4 = false,
                                        bool flag5 = false) const {
        return call<std::string>("发送群公告", robot, group, text1, text2, text3, flag1, flag2,
                                 flag3, flag4, flag5, bytes);
    }
    bool set_essence_message(Qq robot, GroupId group, int number, std::int64_t value) const {
        return call<bool>("设为精华", robot, group, number, value);
    }
    bool cancel_essence_message(Qq robot, GroupId group, int number, std::int64_t value) const {
        return call<bool>("取消精华", robot, group, number, value);
    }

    // Permissions

    bool group_permission_start_new_group_chat(Qq robot, GroupId group, bool allowed) const {
        return call<bool>("群权限_发起新的群聊", robot, group, allowed);
    }
    bool group_permission_start_temporary_chat(Qq robot, GroupId group, bool allowed) const {
        return call<bool>("群权限_发起临时会话", robot, group, allowed);
    }
    bool group_permission_upload_file(Qq robot, GroupId group, bool allowed) const {
        return call<bool>("群权限_上传文件", robot, group, allowed);
    }
    bool group_permission_upload_album(Qq robot, GroupId group, bool allowed) const {
        return call<bool>("群权限_上传相册", robot, group, allowed);
    }
    bool group_permission_invite_friends(Qq robot, GroupId group, bool allowed) const {
        return call<bool>("群权限_邀请好友加群", robot, group, allowed);
    }
    bool group_permission_anonymous_chat(Qq robot, GroupId group, bool allowed) const {
        return call<bool>("群权限_匿名聊天", robot, group, allowed);
    }
    bool group_permission_candid_talk(Qq robot, GroupId group, bool allowed) const {
        return call<bool>("群权限_坦白说", robot, group, allowed);
    }
    bool group_permission_new_member_history(Qq robot, GroupId group, bool allowed) const {
        return call<bool>("群权限_新成员查看历史消息", robot, group, allowed);
    }
    bool group_permission_lucky_characters(Qq robot, GroupId group, bool allowed) const {
        return call<bool>("群权限_群幸运字符", robot, group, allowed);
    }
    bool group_permission_write_together(Qq robot, GroupId group, bool allowed) const {
        return call<bool>("群权限_一起写", robot, group, allowed);
    }
    bool group_permission_invitation_mode(Qq robot, GroupId group, int mode) const {
        return call<bool>("群权限_邀请方式设置", robot, group, mode);
    }
    bool group_permission_set_join_method(Qq robot, GroupId group, int method = 0, Text text1 = {},
                                          Text text2 = {}) const {
        return call<bool>("群权限_设置加群方式", robot, group, method, text1, text2);
    }
    bool group_permission_nickname_rule(Qq robot, GroupId group, Text rule) const {
        return call<bool>("群权限_设置群昵称规则", robot, group, rule);
    }
    bool group_permission_speaking_frequency(Qq robot, GroupId group, int frequency) const {
        if (frequency < 0) frequency = 0;
        return call<bool>("群权限_设置群发言频率", robot, group, frequency);
    }
    bool group_permission_search_mode(Qq robot, GroupId group, int mode = 1) const {
        if (mode < 0 || mode > 2) mode = 1;
        return call<bool>("群权限_设置群查找方式", robot, group, mode);
    }
};

}  // namespace pelorin
