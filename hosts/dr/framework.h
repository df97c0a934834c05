// Dr: the host program itself.
#pragma once

#include "hosts/host_library.h"

namespace pelorin {

class DrFramework : protected virtual HostLibrary {
public:
    void output_log(Text line) const { call<void>("Api_OutPutLog", line); }
    std::string get_ver() const { return call<std::string>("Api_GetVer"); }
    int reload(Text text) const { return call<int>("Api_Reload", text); }
    std::string get_master_info(Text text1, Text text2) const {
        return call<std::string>("Api_GetMasterInfo", text1, text2);
    }

    // The plug-in's folder in the host's tree, with a final backslash. Created when it is missing.
    static std::string data_directory();
};

}  // namespace pelorin
