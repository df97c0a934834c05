// MyQQ: the host program itself, its log and its plug-ins.
#pragma once

#include "hosts/host_library.h"

namespace pelorin {

class MyqqFramework : protected virtual HostLibrary {
public:
    int output(Text line) const { return call<int>("Api_OutPut", line); }
    int out_put_ex(Text line, int number1 = 0, int number2 = 0) const {
        return call<int>("Api_OutPutEx", line, number1, number2);
    }
    std::string get_log() const { return call<std::string>("Api_GetLog"); }

    std::string get_ver() const { return call<std::string>("Api_GetVer"); }
    std::string get_release_no() const { return call<std::string>("Api_GetReleaseNo"); }
    std::string get_client_type() const { return call<std::string>("Api_GetClientType"); }
    std::string get_client_ver() const { return call<std::string>("Api_GetClientVer"); }

    std::string get_plugin_list() const { return call<std::string>("Api_GetPluginList"); }
    int is_enable() const { return call<int>("Api_IsEnable"); }
    int disabled_plugin() const { return call<int>("Api_DisabledPlugin"); }
    int reload(Text text) const { return call<int>("Api_Reload", text); }

    std::int64_t get_time_stamp() const { return call<int>("Api_GetTimeStamp"); }
};

}  // namespace pelorin
