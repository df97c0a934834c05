// Dr: the robot's groups, and the ways into and out of them.
#pragma once

#include "hosts/dr/records.h"
#include "hosts/host_library.h"

namespace pelorin {

class DrGroups : protected virtual HostLibrary {
public:
    int get_group_list(Text robot, Ref<RecordArray<DrGroupRecord>> groups) const {
        return call<int>("Api_GetGroupList", robot, groups);
    }
    std::string get_group_list_b(Text robot) const {
        return call<std::string>("Api_GetGroupList_B", robot);
    }
    std::string get_group_info(Text robot, Text group) const {
        return call<std::string>("Api_GetGroupInfo", robot, group);
    }
    int get_group_proninfo(Text robot, Text group,
                           Ref<HostRecord<DrGroupProninfoRecord>> info) const {
        return call<int>("Api_GetGroupProninfo", robot, group, info);
    }
    std::string get_group_name(Text robot, Text group) const {
        return call<std::string>("Api_GetGroupName", robot, group);
    }
    int get_group_at_count(Text robot, Text group) const {
        return call<int>("Api_GetGroupAtCount", robot, group);
    }

    int join_group(Text robot, Text group, Text text) const {
        return call<int>("Api_JoinGroup", robot, group, text);
    }
    int invite_group(Text robot, int number, Text text1, Text text2) const {
        return call<int>("Api_InviteGroup", robot, number, text1, text2);
    }
    std::string invite_create_group(Text robot, Text text) const {
        return call<std::string>("Api_InviteCreateGroup", robot, text);
    }
    int quit_group(Text robot, Text group) const {
        return call<int>("Api_QuitGroup", robot, group);
    }
    int transfer_group(Text robot, Text group, Text member) const {
        return call<int>("Api_TransferGroup", robot, group, member);
    }
    int disband_group(Text robot, Text group) const {
        return call<int>("Api_DisbandGroup", robot, group);
    }

    std::string get_group_event_list(Text robot) const {
        return call<std::string>("Api_GetGroupEventList", robot);
    }
    void handle_group_event(Text robot, Text group, Text text, int decision = 1) const {
        call<void>("Api_HandleGroupEvent", robot, group, text, decision);
    }
    // Decision 1 agrees and 2 refuses.
    int handle_group_event_ex(Text robot, Text group, Text request, int decision, int last) const {
        return call<int>("Api_HandleGroupEventEx", robot, group, request, decision, last);
    }
    int handle_group_event_risk(Text robot, Text group, Text text, int number1, int number2) const {
        return call<int>("Api_HandleGroupEventRisk", robot, group, text, number1, number2);
    }

    // How the robot receives the group's messages.
    int set_group_rece_state(Text robot, Text group, int state) const {
        return call<int>("Api_SetGroupReceState", robot, group, state);
    }
    int set_top_group(Text robot, Text group, int state) const {
        return call<int>("Api_SetTopGroup", robot, group, state);
    }
    int set_top_group_2(Text robot, Text group, int state) const {
        return set_top_group(robot, group, state);
    }
    // Clocks in.
    int set_clock_group(Text robot, Text group) const {
        return call<int>("Api_SetClockGroup", robot, group);
    }
};

}  // namespace pelorin
