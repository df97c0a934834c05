// The records into which MyQQ's answers are parsed.
#pragma once

#include <string>

namespace pelorin {

struct MyqqGroupRecord {
    std::string group_code;
    std::string group_name;
    std::string owner;
    int total_members = 0;
};

}  // namespace pelorin
