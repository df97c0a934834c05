// MyQQ: the robot accounts, their log-in and their state.
#pragma once

#include "hosts/host_library.h"

namespace pelorin {

class MyqqAccounts : protected virtual HostLibrary {
public:
    // Type 1 is all accounts, 2 those off line and any other those on line; one QQ number per line.
    std::string get_qq_list(int type = 0) const {
        return call<std::string>(type == 1   ? "Api_GetQQList"
                                 : type == 2 ? "Api_GetOffLineList"
                                             : "Api_GetOnlineQQlist");
    }
    int add_qq(Text qq, Text text1, Text text2 = {}, Text text3 = {}) const {
        return call<int>("Api_AddQQ", qq, text1, text2, text3);
    }
    int del_qq(Text qq) const { return call<int>("Api_DelQQ", qq); }
    int login(Text qq) const { return call<int>("Api_Login", qq); }
    void logout(Text qq) const { call<void>("Api_Logout", qq); }
    int offline_other_device(Text robot, Text text1, Text text2) const {
        return call<int>("Api_OfflineOtherDevice", robot, text1, text2);
    }

    std::string get_status(Text robot) const { return call<std::string>("Api_GetStatus", robot); }
    int set_status(Text robot, int status, Text text = {}) const {
        return call<int>("Api_SetStatus", robot, status, text);
    }

    std::string creat_qr_code_info() const { return call<std::string>("Api_CreatQrCodeInfo"); }
    std::string get_qr_code_path(Text code) const {
        return call<std::string>("Api_GetQrCodePath", code);
    }
    int get_qr_code_status(Text code) const { return call<int>("Api_GetQrCodeStatus", code); }
    std::string get_qr_qq_number(Text code) const {
        return call<std::string>("Api_GetQrQQNumber", code);
    }
    int close_qr_code(Text code) const { return call<int>("Api_CloseQrCode", code); }
};

}  // namespace pelorin
