// MyQQ: the robot's groups, and the ways into and out of them.
#pragma once

#include <vector>

#include "hosts/host_library.h"
#include "hosts/myqq/records.h"

namespace pelorin {

class MyqqGroups : protected virtual HostLibrary {
public:
    // Fills all but `owner`.
    std::string get_group_list(Text robot, std::vector<MyqqGroupRecord>& groups) const;
    // Fills `group_code` only.
    std::string get_group_list_a(Text robot, std::vector<MyqqGroupRecord>& groups) const;
    // Fills all but `total_members`, managed groups first. Returns the answer unescaped.
    std::string get_group_list_b(Text robot, std::vector<MyqqGroupRecord>& groups) const;
    std::string search_group(Text robot, Text query, int number) const {
        return call<std::string>("Api_SearchGroup", robot, query, number);
    }

    std::string get_group_name(Text robot, Text group) const {
        return call<std::string>("Api_GetGroupName", robot, group);
    }
    std::string get_group_name_ex(Text robot, Text group) const {
        return call<std::string>("Api_GetGroupNameEx", robot, group);
    }
    std::string get_group_introduce(Text robot, Text group) const {
        return call<std::string>("Api_GetGroupIntroduce", robot, group);
    }
    std::string get_group_url(Text robot, Text group) const {
        return call<std::string>("Api_GetGroupUrl", robot, group);
    }
    std::string gn_get_gid(Text group) const { return call<std::string>("Api_GNGetGid", group); }
    std::string gid_get_gn(Text gid) const { return call<std::string>("Api_GidGetGN", gid); }

    std::string create_group_a(Text robot, Text text1, Text text2) const {
        return call<std::string>("Api_CreateGroup_A", robot, text1, text2);
    }
    std::string create_group_b(Text robot, Text text) const {
        return call<std::string>("Api_CreateGroup_B", robot, text);
    }
    int join_group(Text robot, Text group, Text text) const {
        return call<int>("Api_JoinGroup", robot, group, text);
    }
    std::string join_group_ex(Text robot, Text group, Text text, int number1, int number2) const {
        return call<std::string>("Api_JoinGroupEx", robot, group, text, number1, number2);
    }
    std::string get_join_group_msg(Text robot, Text text) const {
        return call<std::string>("Api_GetJoinGroupMsg", robot, text);
    }
    int check_join_group_msg(Text robot, Text text) const {
        return call<int>("Api_CheckJoinGroupMsg", robot, text);
    }
    int quit_group(Text robot, Text group) const {
        return call<int>("Api_QuitGroup", robot, group);
    }

    // Choice 1 invites as an administrator. The host takes the two texts the other way round.
    int invite_group(Text robot, Text text1, Text text2, int choice = 0) const {
        return call<int>(choice == 1 ? "Api_AdminInviteGroup" : "Api_NoAdminInviteGroup", robot,
                         text2, text1);
    }
    int invite_group_other(Text robot, Text text1, Text text2, Text text3) const {
        return call<int>("Api_InviteGroup_other", robot, text1, text2, text3);
    }
    int invite_group_other_ex(Text robot, Text text1, Text text2) const {
        return call<int>("Api_InviteGroup_otherEx", robot, text1, text2);
    }
    // Decision 10 agrees and 20 refuses.
    int handle_group_event(Text robot, Text request, int decision, Text reason, int last) const {
        return call<int>("Api_HandleGroupEvent", robot, request, decision, reason, last);
    }
    // Earlier requests to join.
    std::string get_group_history_verifi(Text robot = {}, Text group = {}) const {
        return call<std::string>("Api_GetGroupHistoryVerifi", robot, group);
    }

    // How the robot receives the group's messages.
    int set_shielded_group(Text robot, Text group, int state) const {
        return call<int>("Api_SetShieldedGroup", robot, group, state);
    }
    std::string get_shielded_state(Text robot) const {
        return call<std::string>("Api_GetShieldedState", robot);
    }
};

}  // namespace pelorin
