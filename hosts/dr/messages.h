// Dr: sending messages, withdrawing them and reacting to them.
#pragma once

#include "hosts/host_library.h"

namespace pelorin {

class DrMessages : protected virtual HostLibrary {
public:
    // The number that ends a name is the message type that the host is given; 2 is a group.
    std::string send_msg_1(Text robot, Text recipient, Text content) const {
        return call<std::string>("Api_SendMsg", robot, 1, recipient, content);
    }
    std::string send_group_message(Text robot, Text group, Text content) const {
        return call<std::string>("Api_SendMsg", robot, 2, group, content);
    }
    std::string send_json_msg_1(Text robot, Text recipient, Text json) const {
        return call<std::string>("Api_SendJsonMsg", robot, 1, recipient, json);
    }
    std::string send_json_msg_2(Text robot, Text group, Text json) const {
        return call<std::string>("Api_SendJsonMsg", robot, 2, group, json);
    }
    std::string send_xml_msg_1(Text robot, Text recipient, Text xml) const {
        return call<std::string>("Api_SendXmlMsg", robot, 1, recipient, xml);
    }
    std::string send_xml_msg_2(Text robot, Text group, Text xml) const {
        return call<std::string>("Api_SendXmlMsg", robot, 2, group, xml);
    }
    std::string send_temp_group_msg(Text robot, Text text1, Text text2, Text content) const {
        return call<std::string>("Api_SendTempGroupMsg", robot, text1, text2, content);
    }

    int withdraw_friend_msg(Text robot, Text qq, Text text, int number1, int number2) const {
        return call<int>("Api_WithdrawFriendMsg", robot, qq, text, number1, number2);
    }
    int withdraw_group_msg(Text robot, Text group, Text text1, Text text2) const {
        return call<int>("Api_WithdrawGroupMsg", robot, group, text1, text2);
    }

    int reply_group_emoji(Text robot, Text group, Text text, int number) const {
        return call<int>("Api_ReplyGroupEmoji", robot, group, text, number);
    }
    int set_essence(Text robot, Text group, Text text1, Text text2) const {
        return call<int>("Api_SetEssence", robot, group, text1, text2);
    }
    int del_essence(Text robot, Text group, Text text1, Text text2) const {
        return call<int>("Api_DelEssence", robot, group, text1, text2);
    }
    int set_pat_friend(Text robot, Text qq) const {
        return call<int>("Api_SetPatFriend", robot, qq);
    }
    int set_pat_group(Text robot, Text group, Text member) const {
        return call<int>("Api_SetPatGroup", robot, group, member);
    }
    void shake_window(Text robot, Text qq) const { call<void>("Api_ShakeWindow", robot, qq); }
};

}  // namespace pelorin
