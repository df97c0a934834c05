// MyQQ: sending messages, withdrawing them and taking them apart.
#pragma once

#include "hosts/host_library.h"

namespace pelorin {

class MyqqMessages : protected virtual HostLibrary {
public:
    // Kind 1 is an XML card, 2 a JSON card, 3 a long message and any other a plain one, which alone
    // takes the option. Type 2 is a group.
    int send_message(Text robot, int type, Text group, Text qq, Text content, int option = 0,
                     int flag = 0, int kind = 0) const;
    int send_voice(Text robot, Text recipient, Text voice) const {
        return call<int>("Api_SendVoice", robot, recipient, voice);
    }
    int send_voice_2(Text robot, Text recipient, Text voice) const {
        return send_voice(robot, recipient, voice);
    }
    int send_mail(Text robot, Text text1, Text text2, Text text3, Text text4, Text text5,
                  Text text6) const {
        return call<int>("Api_SendMail", robot, text1, text2, text3, text4, text5, text6);
    }
    std::string withdraw_msg(Text robot, Text text1, Text text2, Text text3) const {
        return call<std::string>("Api_WithdrawMsg", robot, text1, text2, text3);
    }
    int shake_window(Text robot, Text qq) const { return call<int>("Api_ShakeWindow", robot, qq); }
    // Shows that the robot is typing.
    int be_input(Text robot, Text qq) const { return call<int>("Api_BeInput", robot, qq); }

    std::string set_msg_essence(Text robot, Text group, Text text1, Text text2) const {
        return call<std::string>("Api_SetMsgEssence", robot, group, text1, text2);
    }
    // Always the empty text: what the host returns here is never read.
    std::string del_msg_essence(Text robot, Text group, Text text1, Text text2) const {
        call<void>("Api_DelMsgEssence", robot, group, text1, text2);
        return {};
    }

    // Word `n`, from 1, of what is left without `remove`. Flag 1 turns a mention into its number.
    static std::string word_at(std::string_view text, std::string_view remove, int n, int flag = 0);
};

}  // namespace pelorin
