// Xiaolizi: the members of a group. Reading, inviting, muting and removing them.
#pragma once

#include "hosts/xiaolizi/caller.h"
#include "hosts/xiaolizi/records.h"

namespace pelorin {

class XlzGroupMembers : public virtual XlzCaller {
public:
    int get_group_member_list(Qq robot, GroupId group,
                              Ref<RecordArray<XlzGroupMemberRecord>> members) const {
        return call<int>("取群成员列表", robot, group, members);
    }
    std::string get_group_member_overview(Qq robot, GroupId group) const {
        return call<std::string>("取群成员概况", robot, group);
    }
    std::string get_group_member_brief_information(
        Qq robot, GroupId group, Ref<HostRecord<XlzMemberBriefRecord>> information) const {
        return call<std::string>("取群成员简略信息", robot, group, information);
    }
    std::string get_group_member_information(
        Qq robot, GroupId group, Qq member,
        Ref<HostRecord<XlzGroupMemberInfoRecord>> information) const {
        return call<std::string>("取群成员信息", robot, group, member, information);
    }
    std::string get_management_list(Qq robot, GroupId group) const {
        return call<std::string>("取管理层列表", robot, group);
    }
    bool set_administrator(Qq robot, GroupId group, Qq member, bool appointed) const {
        return call<bool>("设置管理员", robot, group, member, appointed);
    }
    std::string get_group_card(Qq robot, GroupId group, Qq member) const {
        return call<std::string>("取群名片", robot, group, member);
    }
    std::string set_group_card(Qq robot, GroupId group, Qq member, Text card) const {
        return call<std::string>("设置群名片", robot, group, member, card);
    }
    bool set_exclusive_title(Qq robot, GroupId group, Qq member, Text title) const {
        return call<bool>("设置专属头衔", robot, group, member, title);
    }

    // Inviting, muting and removing

    bool invite_friend_to_group(Qq robot, GroupId group, Qq friend_qq,
                                std::int64_t value = 0) const {
        return call<bool>("邀请好友加群", robot, group, friend_qq, value);
    }
    bool invite_friends_to_group_batch(Qq robot, GroupId group, Ref<Int64Array> friends,
                                       std::int64_t value = 0) const {
        return call<bool>("邀请好友加群_批量", robot, group, friends, value);
    }
    bool mute_group_member(Qq robot, GroupId group, Qq member, int number) const {
        return call<bool>("禁言群成员", robot, group, member, number);
    }
    bool mute_group_anonymous(Qq robot, GroupId group, Text text, Ref<HostBytes> bytes,
                              int number) const {
        return call<bool>("禁言群匿名", robot, group, text, bytes, number);
    }
    bool mute_all_members(Qq robot, GroupId group, bool muted) const {
        return call<bool>("全员禁言", robot, group, muted);
    }
    bool remove_group_member(Qq robot, GroupId group, Qq member, bool flag) const {
        return call<bool>("删除群成员", robot, group, member, flag);
    }
    bool remove_group_members_batch(Qq robot, GroupId group, Ref<Int64Array> members,
                                    bool flag) const {
        return call<bool>("删除群成员_批量", robot, group, members, flag);
    }
    bool remove_group_members_batch_s(Qq robot, GroupId group,
                                      Ref<RecordArray<XlzBatchRemovalRecord>> members) const {
        return call<bool>("删除群成员_批量s", robot, group, members);
    }
};

}  // namespace pelorin
