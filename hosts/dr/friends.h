// Dr: friends, their groupings, and requests to become one.
#pragma once

#include "hosts/dr/records.h"
#include "hosts/host_library.h"

namespace pelorin {

class DrFriends : protected virtual HostLibrary {
public:
    int get_friend_list(Text robot, Ref<RecordArray<DrFriendRecord>> friends) const {
        return call<int>("Api_GetFriendList", robot, friends);
    }
    std::string get_friend_list_b(Text robot) const {
        return call<std::string>("Api_GetFriendList_B", robot);
    }
    int del_friend(Text robot, Text qq) const { return call<int>("Api_DelFriend", robot, qq); }

    int add_friend(Text robot, Text qq, Text text1, Text text2, int number) const {
        return call<int>("Api_AddFriend", robot, qq, text1, text2, number);
    }
    std::string get_qq_add_mode(Text robot, Text qq) const {
        return call<std::string>("Api_GetQQAddMode", robot, qq);
    }
    // Sets the way in which friends are added.
    int add_method(Text robot, int number, Text text) const {
        return call<int>("Api_AddMethod", robot, number, text);
    }
    void handle_friend_event(Text robot, Text text, int decision = 1) const {
        call<void>("Api_HandleFriendEvent", robot, text, decision);
    }
    std::string get_friend_apply_list_s(Text robot) const {
        return call<std::string>("Api_GetFriendApplyList_s", robot);
    }
    int handle_friend_event_s(Text robot, Text text) const {
        return call<int>("Api_HandleFriendEvent_s", robot, text);
    }

    std::string get_grouping_list(Text robot) const {
        return call<std::string>("Api_GetGroupingList", robot);
    }
    void create_grouping(Text robot, Text name) const {
        call<void>("Api_CreateGrouping", robot, name);
    }
    void set_grouping_name(Text robot, int grouping, Text name) const {
        call<void>("Api_SetGroupingName", robot, grouping, name);
    }
    void del_grouping(Text robot, int grouping) const {
        call<void>("Api_DelGrouping", robot, grouping);
    }
    // Moves a friend into a grouping.
    void fer_grouping(Text robot, Text qq, int grouping) const {
        call<void>("Api_FerGrouping", robot, qq, grouping);
    }
};

}  // namespace pelorin
