// MyQQ: a group's members, administrators, mutes and group robots.
#pragma once

#include <vector>

#include "hosts/host_library.h"
#include "hosts/myqq/records.h"

namespace pelorin {

class MyqqMembers : protected virtual HostLibrary {
public:
    // `role` is the host's own number.
    std::string get_group_member_list(Text robot, Text group,
                                      std::vector<MyqqMemberRecord>& members) const;
    // Fills `uin` only.
    std::string get_group_member_list_b(Text robot, Text group,
                                        std::vector<MyqqMemberRecord>& members) const;
    // `role` is 0 for the owner, 1 for an administrator and 2 for anyone else.
    std::string get_group_member_list_c(Text robot, Text group,
                                        std::vector<MyqqMemberRecord>& members) const;
    // Unless the host finds exactly one member, the result is empty and `info` stays as it was.
    std::string get_group_member_info(Text robot, Text group, Text member,
                                      MyqqMemberInfoRecord& info) const;
    std::string get_group_member_num(Text robot, Text group) const {
        return call<std::string>("Api_GetGroupMemberNum", robot, group);
    }
    // The distribution of the members.
    std::string get_group_mer_dis(Text robot, Text group) const {
        return call<std::string>("Api_GetGroupMerDis", robot, group);
    }

    std::string get_group_card(Text robot, Text group, Text member) const {
        return call<std::string>("Api_GetGroupCard", robot, group, member);
    }
    int set_group_card(Text robot, Text group, Text member, Text card) const {
        return call<int>("Api_SetGroupCard", robot, group, member, card);
    }
    std::string get_group_chat_lv(Text robot, Text group, Text member) const {
        return call<std::string>("Api_GetGroupChatLv", robot, group, member);
    }
    std::string get_group_mer_rank(Text robot, Text group, Text member) const {
        return call<std::string>("Api_GetGroupMerRank", robot, group, member);
    }
    std::string get_group_mer_join_time(Text robot, Text group, Text member) const {
        return call<std::string>("Api_GetGroupMerJoinTime", robot, group, member);
    }
    // When the member last spoke.
    std::string get_group_mer_last_time(Text robot, Text group, Text member) const {
        return call<std::string>("Api_GetGroupMerLastTime", robot, group, member);
    }

    std::string get_admin_list(Text robot, Text group,
                               std::vector<MyqqAdminLineRecord>& admins) const;
    std::string get_admin_list_ex(Text robot, Text group,
                                  std::vector<MyqqAdminRecord>& admins) const;
    int set_admin(Text robot, Text group, Text member, int state) const {
        return call<int>("Api_SetAdmin", robot, group, member, state);
    }
    std::string get_group_admin_log(Text robot, Text group) const {
        return call<std::string>("Api_GetGroupAdminLog", robot, group);
    }
    void kick_group_mbr(Text robot, Text group, Text member, int option) const {
        call<void>("Api_KickGroupMBR", robot, group, member, option);
    }

    int shutup(Text robot, Text group, Text member, int number) const {
        return call<int>("Api_Shutup", robot, group, member, number);
    }
    int shutup_ex(Text robot, int number1, Text text1, Text text2, int number2) const {
        return call<int>("Api_ShutupEx", robot, number1, text1, text2, number2);
    }
    int shutup_group(Text robot, Text group, int state) const {
        return call<int>("Api_ShutupGroup", robot, group, state);
    }
    int is_shutup(Text robot, Text group, Text member) const {
        return call<int>("Api_IsShutup", robot, group, member);
    }
    int get_me_is_shutup(Text robot, Text group) const {
        return call<int>("Api_getMeIsShutup", robot, group);
    }
    int get_all_is_shutup(Text robot, Text group) const {
        return call<int>("Api_getAllIsShutup", robot, group);
    }
    int get_oth_is_shutup(Text robot, Text group, Text member) const {
        return call<int>("Api_getOthIsShutup", robot, group, member);
    }

    int add_group_robot(Text robot, Text group, Text group_robot) const {
        return call<int>("Api_AddGroupRobot", robot, group, group_robot);
    }
    int del_group_robot(Text robot, Text group, Text group_robot) const {
        return call<int>("Api_DelGroupRobot", robot, group, group_robot);
    }
};

}  // namespace pelorin
