// Keeping a file from everybody else, as a backup or sync program does.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/handle.h"

namespace pelorin {

inline Handle hold_file(const std::string& path, DWORD share_mode = 0) {
    const HANDLE file =
        CreateFileA(path.c_str(), GENERIC_READ, share_mode, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_NE(file, INVALID_HANDLE_VALUE) << path;
    return Handle(file);
}

}  // namespace pelorin
