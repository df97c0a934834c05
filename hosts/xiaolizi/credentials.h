// Xiaolizi: the keys and cookies of an account, and the raw packets that are sent with them.
#pragma once

#include "hosts/xiaolizi/caller.h"

namespace pelorin {

class XlzCredentials : public virtual XlzCaller {
public:
    std::string get_skey(Qq robot) const { return call<std::string>("获取skey", robot); }
    std::string get_pskey(Qq robot, Text text) const {
        return call<std::string>("获取pskey", robot, text);
    }
    std::string get_clientkey(Qq robot) const { return call<std::string>("获取clientkey", robot); }
    std::string get_sessionkey(Qq robot) const { return call<std::string>("取sessionkey", robot); }
    std::string get_bkn_gtk(Qq robot, Text text = {}) const {
        return call<std::string>("获取bkn_gtk", robot, text);
    }

    // Cookies

    bool web_login_get_cookie(Qq robot, Text text1, Text text2, Text text3,
                              Ref<HostText> cookie) const {
        return call<bool>("登录网页取ck", robot, text1, text2, text3, cookie);
    }
    std::string get_group_web_cookie(Qq robot) const {
        return call<std::string>("取群网页cookie", robot);
    }
    std::string get_qzone_cookie(Qq robot) const {
        return call<std::string>("取QQ空间cookie", robot);
    }
    std::string get_wallet_cookie(Qq robot) const {
        return call<std::string>("取钱包cookie", robot);
    }
    std::string get_h5_wallet_cookie(Qq robot) const {
        return call<std::string>("取h5钱包cookie", robot);
    }
    std::string get_qq_member_center_cookie(Qq robot) const {
        return call<std::string>("取QQ会员中心cookie", robot);
    }

    // Packets

    int request_ssoseq(Qq robot) const { return call<int>("请求ssoseq", robot); }
    bool send_data_packet(Qq robot, int number, int option, Ref<HostBytes> packet) const {
        return call<bool>("发送数据包", robot, number, option, packet);
    }
    bool send_function_packet(Qq robot, Text text, int option, Ref<HostBytes> packet) const {
        return call<bool>("发送功能包", robot, text, option, packet);
    }
    void tea_encrypt(Ref<HostBytes> bytes1, Ref<HostBytes> bytes2) const {
        call<void>("TEA加密", bytes1, bytes2);
    }
    void tea_decrypt(Ref<HostBytes> bytes1, Ref<HostBytes> bytes2) const {
        call<void>("TEA解密", bytes1, bytes2);
    }
};

}  // namespace pelorin
