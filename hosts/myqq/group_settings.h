// MyQQ: how a group presents itself, and what it allows.
#pragma once

#include <vector>

#include "hosts/host_library.h"
#include "hosts/myqq/records.h"

namespace pelorin {

class MyqqGroupSettings : protected virtual HostLibrary {
public:
    // What the answer does not tell counts as 0, so an unreadable one reads as a group that forbids
    // nothing.
    std::string get_group_set_info(Text robot, Text group, MyqqGroupSettingsRecord& settings,
                                   std::vector<MyqqAdminRecord>& admins,
                                   std::vector<MyqqMuteRecord>& mutes) const;

    int set_group_name(Text robot, Text group, Text name) const {
        return call<int>("Api_SetGroupName", robot, group, name);
    }
    int set_group_head_pic(Text robot, Text group, Text picture) const {
        return call<int>("Api_SetGroupHeadPic", robot, group, picture);
    }
    int set_group_head_pic_ex(Text robot, Text group, int number1, int number2) const {
        return call<int>("Api_SetGroupHeadPicEx", robot, group, number1, number2);
    }

    int get_group_add_mode(Text robot, Text group) const {
        return call<int>("Api_GetGroupAddMode", robot, group);
    }
    int get_group_add_mode_ex(Text robot, Text group) const {
        return call<int>("Api_GetGroupAddModeEx", robot, group);
    }
    int set_group_verify(Text robot, Text group, int mode, Text text1, Text text2) const {
        return call<int>("Api_SetGroupVerify", robot, group, mode, text1, text2);
    }

    // Anonymous chat.
    int get_anon(Text robot, Text group) const { return call<int>("Api_GetAnon", robot, group); }
    int set_anon(Text robot, Text group, int state) const {
        return call<int>("Api_SetAnon", robot, group, state);
    }
    int get_group_temp_session(Text robot, Text group) const {
        return call<int>("Api_GetGroupTempSession", robot, group);
    }
    int get_group_temp_session_ex(Text robot, Text group) const {
        return call<int>("Api_GetGroupTempSessionEx", robot, group);
    }
    int set_group_temp_session(Text robot, Text group, int state) const {
        return call<int>("Api_SetGroupTempSession", robot, group, state);
    }
    // Whether new groups may be started from this one.
    int get_group_launch_new(Text robot, Text group) const {
        return call<int>("Api_GetGroupLaunchNew", robot, group);
    }
    int get_group_launch_new_ex(Text robot, Text group) const {
        return call<int>("Api_GetGroupLaunchNewEx", robot, group);
    }
    int set_group_launch_new(Text robot, Text group, int state) const {
        return call<int>("Api_SetGroupLaunchNew", robot, group, state);
    }
};

}  // namespace pelorin
