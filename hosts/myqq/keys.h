// MyQQ: an account's keys and connections, and raw packets.
#pragma once

#include "hosts/host_library.h"

namespace pelorin {

class MyqqKeys : protected virtual HostLibrary {
public:
    std::string get_cookies(Text robot) const { return call<std::string>("Api_GetCookies", robot); }
    // 0 group, 1 zone, 2 blog, 3 class room, 4 TenPay, 5 JuBao, 6 QQ information, 7 QQ VIP. Any
    // other index gives the empty text.
    std::string get_pskey(Text robot, int index) const;
    std::string get_bkn(Text robot) const { return call<std::string>("Api_GetBkn", robot); }
    std::string get_bkn32(Text robot) const { return call<std::string>("Api_GetBkn32", robot); }
    std::string get_g_tk(Text robot) const { return call<std::string>("Api_GetG_tk", robot); }
    std::string get_long_ldw(Text robot) const {
        return call<std::string>("Api_GetLongLdw", robot);
    }
    std::string get_clientkey(Text robot) const {
        return call<std::string>("Api_GetClientkey", robot);
    }
    std::string get_long_clientkey(Text robot) const {
        return call<std::string>("Api_GetLongClientkey", robot);
    }
    std::string session_key(Text robot) const { return call<std::string>("Api_SessionKey", robot); }

    std::string get_http_conn16_key(Text robot) const {
        return call<std::string>("Api_GetHttpConn16Key", robot);
    }
    std::string get_http_conn64_token(Text robot) const {
        return call<std::string>("Api_GetHttpConn64Token", robot);
    }
    std::string get_http_connip80(Text robot) const {
        return call<std::string>("Api_GetHttpConnip80", robot);
    }
    std::string get_http_connip443(Text robot) const {
        return call<std::string>("Api_GetHttpConnip443", robot);
    }
    std::string get_http_connip8080(Text robot) const {
        return call<std::string>("Api_GetHttpConnip8080", robot);
    }

    std::string tea_encrypt(Text text1, Text text2) const {
        return call<std::string>("Api_TeaEncrypt", text1, text2);
    }
    std::string tea_decrypt(Text text1, Text text2) const {
        return call<std::string>("Api_TeaDecrypt", text1, text2);
    }
    std::string send_pack(Text robot, Text packet) const {
        return call<std::string>("Api_SendPack", robot, packet);
    }
};

}  // namespace pelorin
