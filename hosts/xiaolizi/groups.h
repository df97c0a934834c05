// Xiaolizi: the robot's groups. Finding, joining and leaving them, and its own settings in each.
#pragma once

#include "hosts/xiaolizi/caller.h"
#include "hosts/xiaolizi/records.h"

namespace pelorin {

class XlzGroups : public virtual XlzCaller {
public:
    int get_group_list(Qq robot, Ref<RecordArray<XlzGroupRecord>> groups) const {
        return call<int>("取群列表", robot, groups);
    }
    bool query_group_information(Qq robot, GroupId group,
                                 Ref<HostRecord<XlzGroupInfoRecord>> information) const {
        return call<bool>("查询群信息", robot, group, information);
    }
    std::string get_group_name_from_cache(Text group) const {
        return call<std::string>("取群名称_从缓存", group);
    }
    std::int64_t get_group_id_from_cache(GroupId group) const {
        return call<std::int64_t>("取群Id_从缓存", group);
    }
    std::string get_group_avatar(GroupId group) const {
        return call<std::string>("取群头像", group);
    }
    int get_group_app_list(Qq robot, GroupId group,
                           Ref<RecordArray<XlzGroupAppRecord>> apps) const {
        return call<int>("取群应用列表", robot, group, apps);
    }

    // Joining and leaving

    std::string create_group_chat(Qq robot, Ref<Int64Array> members, std::int64_t value1,
                                  Ref<std::int64_t> value2) const {
        return call<std::string>("创建群聊", robot, members, value1, value2);
    }
    std::string add_group(Qq robot, GroupId group, Text text) const {
        return call<std::string>("添加群", robot, group, text);
    }
    std::string add_group_get_verification_type(Qq robot, GroupId group) const {
        return call<std::string>("添加群_取验证类型", robot, group);
    }
    std::string get_group_join_link(Qq robot, GroupId group) const {
        return call<std::string>("取加群链接", robot, group);
    }
    void handle_group_verification(Qq robot, GroupId group, Qq subject, std::int64_t request,
                                   int decision, int event_type, Text reason = {}) const {
        call<void>("处理群验证事件", robot, group, subject, request, decision, event_type, reason);
    }
    void handle_group_verification_risk_account(Qq robot, GroupId group, Qq subject,
                                                std::int64_t request, int decision, int event_type,
                                                Text reason = {}) const {
        call<void>("处理群验证事件_风险号", robot, group, subject, request, decision, event_type,
                   reason);
    }
    bool quit_group(Qq robot, GroupId group) const { return call<bool>("退群", robot, group); }
    bool transfer_group(Qq robot, GroupId group, Qq new_owner) const {
        return call<bool>("转让群", robot, group, new_owner);
    }
    bool dissolve_group(Qq robot, GroupId group) const {
        return call<bool>("解散群", robot, group);
    }

    // The robot in a group

    bool set_group_message_receive(Qq robot, GroupId group, int state) const {
        return call<bool>("置群消息接收", robot, group, state);
    }
    bool set_group_message_notification(Qq robot, GroupId group, std::int64_t value,
                                        int mode = 2) const {
        if (mode < 0 || mode > 2) mode = 2;
        return call<bool>("置群内消息通知", robot, group, value, mode);
    }
    bool set_group_verification_message_receive(Qq robot, GroupId group, std::int64_t value,
                                                bool receive = false) const {
        return call<bool>("群验证消息接收设置", robot, group, value, receive);
    }
    bool set_group_chat_note(Qq robot, GroupId group, Text note) const {
        return call<bool>("置群聊备注", robot, group, note);
    }
    bool pin_group_chat(Qq robot, GroupId group, bool pinned = false) const {
        return call<bool>("群聊置顶", robot, group, pinned);
    }
    std::int64_t is_muted(Qq robot, GroupId group) const {
        return call<std::int64_t>("是否被禁言", robot, group);
    }
    int get_group_at_all_remaining_count(Qq robot, GroupId group) const {
        return call<int>("取群艾特全体剩余次数", robot, group);
    }
    std::int64_t get_own_anonymous_id_forced(Qq robot, GroupId group) const {
        return call<std::int64_t>("强制取自身匿名Id", robot, group);
    }
};

}  // namespace pelorin
