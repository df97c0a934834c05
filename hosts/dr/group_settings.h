// Dr: how a group presents itself, and what it allows.
#pragma once

#include "hosts/host_library.h"

namespace pelorin {

class DrGroupSettings : protected virtual HostLibrary {
public:
    int set_group_name(Text robot, Text group, Text name) const {
        return call<int>("Api_SetGroupName", robot, group, name);
    }
    int set_group_intro(Text robot, Text group, Text introduction) const {
        return call<int>("Api_SetGroupIntro", robot, group, introduction);
    }
    int set_group_head_pic(Text robot, Text group, Text picture) const {
        return call<int>("Api_SetGroupHeadPic", robot, group, picture);
    }
    std::string upload_group_cover(Text robot, Text group, ByteView picture) const {
        return call<std::string>("Api_UploadGroupCover", robot, group, picture);
    }
    int del_group_cover(Text robot, Text group, int number) const {
        return call<int>("Api_DelGroupCover", robot, group, number);
    }
    int update_group_rules(Text robot, Text group, Text rules) const {
        return call<int>("Api_UpdateGroupRules", robot, group, rules);
    }

    int update_group_verify(Text robot, Text group, int mode) const {
        return call<int>("Api_UpdateGroupVerify", robot, group, mode);
    }
    int update_group_verify_info(Text robot, Text group, Text text1, Text text2) const {
        return call<int>("Api_UpdateGroupVerifyInfo", robot, group, text1, text2);
    }
    std::string auto_approval(Text robot, Text group, Text text1, Text text2, int number,
                              Text text3, Text text4) const {
        return call<std::string>("Api_AutoApproval", robot, group, text1, text2, number, text3,
                                 text4);
    }
    int is_invite_group(Text robot, Text group, int state) const {
        return call<int>("Api_IsInviteGroup", robot, group, state);
    }
    int update_restric_send(Text robot, Text group, int restriction) const {
        return call<int>("Api_UpdateRestricSend", robot, group, restriction);
    }
    int group_open_essence(Text robot, Text group, int state) const {
        return call<int>("Api_GroupOpenEssence", robot, group, state);
    }
};

}  // namespace pelorin
