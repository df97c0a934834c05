// MyQQ: friends, requests to become one, and the black list.
#pragma once

#include <vector>

#include "hosts/host_library.h"
#include "hosts/myqq/records.h"

namespace pelorin {

class MyqqFriends : protected virtual HostLibrary {
public:
    // Returns the answer unescaped.
    std::string get_friend_list(Text robot, std::vector<MyqqFriendRecord>& friends) const;
    // Fills `uin` only.
    std::string get_friend_list_b(Text robot, std::vector<MyqqFriendRecord>& friends) const;
    int if_friend(Text robot, Text qq) const { return call<int>("Api_IfFriend", robot, qq); }
    int del_friend(Text robot, Text qq) const { return call<int>("Api_DelFriend", robot, qq); }
    int del_friend_a(Text robot, Text qq) const { return call<int>("Api_DelFriend_A", robot, qq); }

    int add_friend(Text robot, Text qq, Text text) const {
        return call<int>("Api_AddFriend", robot, qq, text);
    }
    int add_friend_ex(Text robot, Text qq, Text text) const {
        return call<int>("Api_AddFriendEx", robot, qq, text);
    }
    std::string add_friend_max(Text robot, Text qq, Text text1 = {}, Text text2 = {},
                               int number = 0) const {
        return call<std::string>("Api_AddFriendMax", robot, qq, text1, text2, number);
    }
    std::string get_qq_add_mode(Text robot, Text qq) const {
        return call<std::string>("Api_GetQQAddMode", robot, qq);
    }
    int handle_friend_event(Text robot, Text text1, int decision, Text text2) const {
        return call<int>("Api_HandleFriendEvent", robot, text1, decision, text2);
    }
    int set_friend_verify(Text robot, int mode, Text text1, Text text2) const {
        return call<int>("Api_SetFriendVerify", robot, mode, text1, text2);
    }
    int set_friend_verify_ex(Text robot, int mode, Text text1 = {}, Text text2 = {},
                             Text text3 = {}, Text text4 = {}, Text text5 = {}) const {
        return call<int>("Api_SetFriendVerifyEx", robot, mode, text1, text2, text3, text4, text5);
    }

    std::string get_friends_remark(Text robot, Text qq) const {
        return call<std::string>("Api_GetFriendsRemark", robot, qq);
    }
    int set_friends_remark(Text robot, Text qq, Text remark) const {
        return call<int>("Api_SetFriendsRemark", robot, qq, remark);
    }
    int set_special_care(Text robot, Text qq) const {
        return call<int>("Api_SetSpecialCare", robot, qq);
    }
    int del_special_care(Text robot, Text qq) const {
        return call<int>("Api_DelSpecialCare", robot, qq);
    }
    std::string get_friend_translate(Text robot, Text text) const {
        return call<std::string>("Api_GetFriendTranslate", robot, text);
    }

    int add_bk_list(Text robot, Text qq) const { return call<int>("Api_AddBkList", robot, qq); }
    int del_bk_list(Text robot, Text qq) const { return call<int>("Api_DelBkList", robot, qq); }
};

}  // namespace pelorin
