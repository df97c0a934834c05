// Just enough of a Xiaolizi host for a test: a list of one function, which the test supplies.
#pragma once

#include <windows.h>

#include <string>

#include "hosts/xiaolizi/api.h"

namespace pelorin {

template <class Function>
XlzHostApi host_with(const std::string& name, Function* function) {
    XlzHostApi api;
    api.set_key_and_api(
        "key", "{\"" + name + "\":" + std::to_string(reinterpret_cast<Word>(function)) + "}");
    return api;
}

// Whether the block has not been released yet. Ask before anything else is allocated.
inline bool is_allocated(const void* block) { return HeapValidate(GetProcessHeap(), 0, block); }

}  // namespace pelorin
