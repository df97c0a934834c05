// What the plug-in tells each host about itself, in that host's format.
#pragma once

#include <string>

namespace pelorin {

// The addresses of the exports that Xiaolizi is to call.
struct XlzCallbacks {
    int enable;
    int disable;
    int unload;
    int settings;
    int private_message;
    int group_message;
    int channel;
    int event;
};

std::string plugin_info_xlz(const XlzCallbacks& callbacks);
std::string plugin_info_dr();
std::string plugin_info_myqq();

}  // namespace pelorin
