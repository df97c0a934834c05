// Dr: a group's members, administrators and group robots.
#pragma once

#include "hosts/dr/records.h"
#include "hosts/host_library.h"

namespace pelorin {

class DrMembers : protected virtual HostLibrary {
public:
    int get_group_member_list(Text robot, Text group,
                              Ref<RecordArray<DrMemberRecord>> members) const {
        return call<int>("Api_GetGroupMemberList", robot, group, members);
    }
    std::string get_group_member_list_b(Text robot, Text group) const {
        return call<std::string>("Api_GetGroupMemberList_B", robot, group);
    }
    int get_group_member_simple_info(Text robot, Text group,
                                     Ref<RecordArray<DrMemberSimpleInfoRecord>> members) const {
        return call<int>("Api_GetGroupMemberSimpleInfo", robot, group, members);
    }
    std::string get_group_member_simple_info_b(Text robot, Text group) const {
        return call<std::string>("Api_GetGroupMemberSimpleInfo_B", robot, group);
    }
    int get_group_member_info(Text robot, Text text,
                              Ref<HostRecord<DrMemberInfoRecord>> info) const {
        return call<int>("Api_GetGroupMemberInfo", robot, text, info);
    }
    std::string get_group_member_info_b(Text robot, Text text) const {
        return call<std::string>("Api_GetGroupMemberInfo_B", robot, text);
    }

    std::string get_group_member_card(Text robot, Text group, Text member) const {
        return call<std::string>("Api_GetGroupMemberCard", robot, group, member);
    }
    int set_group_card(Text robot, Text group, Text member, Text card) const {
        return call<int>("Api_SetGroupCard", robot, group, member, card);
    }
    std::string get_qq_title(Text robot, Text group, Text member) const {
        return call<std::string>("Api_GetQQTitle", robot, group, member);
    }
    int set_title(Text robot, Text group, Text member, Text title) const {
        return call<int>("Api_SetTitle", robot, group, member, title);
    }

    int get_admin_list(Text robot, Text group, Ref<RecordArray<DrAdminRecord>> admins) const {
        return call<int>("Api_GetAdminList", robot, group, admins);
    }
    std::string get_admin_list_b(Text robot, Text group) const {
        return call<std::string>("Api_GetAdminList_B", robot, group);
    }
    std::string get_group_admin_info(Text robot, Text group) const {
        return call<std::string>("Api_GetGroupAdminInfo", robot, group);
    }
    int set_admin_1(Text robot, Text group, Text member) const {
        return call<int>("Api_SetAdmin", robot, group, member, 1);
    }
    int set_admin_0(Text robot, Text group, Text member) const {
        return call<int>("Api_SetAdmin", robot, group, member, 0);
    }

    int shut_up(Text robot, Text group, Text member, int number) const {
        return call<int>("Api_ShutUP", robot, group, member, number);
    }
    int get_me_is_shutup(Text robot, Text group, Text text) const {
        return call<int>("Api_GetMeIsShutup", robot, group, text);
    }
    void kick_group_mbr(Text robot, Text group, Text member, int option = 0) const {
        call<void>("Api_KickGroupMBR", robot, group, member, option);
    }

    std::string get_robot_list(Text robot, Text group) const {
        return call<std::string>("Api_GetRobotList", robot, group);
    }
    int add_robot_qq(Text robot, Text group, Text group_robot) const {
        return call<int>("Api_AddRobotQQ", robot, group, group_robot);
    }
    std::string add_robot_qq_text(Text robot, Text text1, Text text2, Text text3) const {
        return call<std::string>("Api_AddRobotQQText", robot, text1, text2, text3);
    }
    int del_robot_qq(Text robot, Text group, Text group_robot) const {
        return call<int>("Api_DelRobotQQ", robot, group, group_robot);
    }
};

}  // namespace pelorin
