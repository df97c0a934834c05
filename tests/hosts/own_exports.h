// Lets a test program play a host's library: HostLibrary is given the program's own path, and finds
// the functions that the program exports.
#pragma once

#include <windows.h>

#include <string>

#include "standin/host_function.h"

namespace pelorin {

inline std::string own_program() {
    char path[MAX_PATH];
    return {path, GetModuleFileNameA(nullptr, path, MAX_PATH)};
}

}  // namespace pelorin
