// Dr: opening red packets, and asking about them.
#pragma once

#include "hosts/host_library.h"

namespace pelorin {

class DrRedPackets : protected virtual HostLibrary {
public:
    int get_friend_hb(Text robot, Text qq, Text text) const {
        return call<int>("Api_GetFriendHB", robot, qq, text);
    }
    int get_group_hb(Text robot, Text group, Text text) const {
        return call<int>("Api_GetGroupHB", robot, group, text);
    }

    std::string get_friend_hb_info(Text robot, Text qq, Text text, int number) const {
        return call<std::string>("Api_GetFriendHBInfo", robot, qq, text, number);
    }
    std::string get_group_hb_info(Text robot, Text group, Text text, int number) const {
        return call<std::string>("Api_GetGroupHBInfo", robot, group, text, number);
    }
};

}  // namespace pelorin
