// Dr: the robot accounts, their log-in, state and keys.
#pragma once

#include "hosts/dr/records.h"
#include "hosts/host_library.h"

namespace pelorin {

class DrAccounts : protected virtual HostLibrary {
public:
    int add_qq(Text qq, Text text, int number = 0) const {
        return call<int>("Api_AddQQ", qq, text, number);
    }
    void del_qq(Text qq) const { call<void>("Api_DelQQ", qq); }
    void login_qq(Text qq) const { call<void>("Api_LoginQQ", qq); }
    void off_line_qq(Text qq) const { call<void>("Api_OffLineQQ", qq); }
    // The QR code for a log-in.
    std::string obtain_qr(Text text) const { return call<std::string>("Api_ObtainQr", text); }
    std::string obtain_state(Text text, int number) const {
        return call<std::string>("Api_ObtainState", text, number);
    }

    std::string get_qq_list() const { return call<std::string>("Api_GetQQList"); }
    // One QQ number per line.
    std::string get_online_list() const { return call<std::string>("Api_GetOnLineList"); }
    std::string get_off_line_list() const { return call<std::string>("Api_GetOffLineList"); }
    std::string get_status(Text robot) const { return call<std::string>("Api_GetStatus", robot); }
    DrStatusRecord get_status_record(Text robot) const;
    void set_presence(Text robot, int presence) const {
        call<void>("Api_SetPresence", robot, presence);
    }

    std::string get_clientkey(Text robot) const {
        return call<std::string>("Api_GetClientkey", robot);
    }
    std::string get_pskey(Text robot, Text domain) const {
        return call<std::string>("Api_GetPskey", robot, domain);
    }
    std::string get_cookies(Text robot, int number1, int number2) const {
        return call<std::string>("Api_GetCookies", robot, number1, number2);
    }

    std::string set_phone(Text robot, Text phone) const {
        return call<std::string>("Api_SetPhone", robot, phone);
    }
    void cancel_phone(Text robot, int number1, int number2, int number3, int number4) const {
        call<void>("Api_CancelPhone", robot, number1, number2, number3, number4);
    }
    int weishi_speed_up(Text robot) const { return call<int>("Api_WeishiSpeedUp", robot); }
    int dress_speed_up(Text robot) const { return call<int>("Api_DressSpeedUp", robot); }
};

}  // namespace pelorin
