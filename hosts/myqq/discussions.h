// MyQQ: discussion groups.
#pragma once

#include <vector>

#include "hosts/host_library.h"
#include "hosts/myqq/records.h"

namespace pelorin {

class MyqqDiscussions : protected virtual HostLibrary {
public:
    // Fills `group_code` only.
    std::string get_dis_group_list(Text robot, std::vector<MyqqGroupRecord>& discussions) const;
    // Fills `uin` only.
    std::string get_dis_group_member_list(Text robot, Text discussion,
                                          std::vector<MyqqMemberRecord>& members) const;

    std::string create_dis_group(Text robot, Text text) const {
        return call<std::string>("Api_CreateDisGroup", robot, text);
    }
    int set_dis_group_name(Text robot, Text discussion, Text name) const {
        return call<int>("Api_SetDisGroupName", robot, discussion, name);
    }
    std::string invite_dis_group(Text robot, Text discussion, Text qq) const {
        return call<std::string>("Api_InviteDisGroup", robot, discussion, qq);
    }
    int kick_dis_group_mbr(Text robot, Text discussion, Text member) const {
        return call<int>("Api_KickDisGroupMBR", robot, discussion, member);
    }
    int quit_dis_group(Text robot, Text discussion) const {
        return call<int>("Api_QuitDisGroup", robot, discussion);
    }
};

}  // namespace pelorin
