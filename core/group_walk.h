// The one walk over the groups that all five send tasks share.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "core/services.h"
#include "core/task_switch.h"

namespace pelorin {

// Every task begins with this pause.
inline constexpr std::chrono::seconds task_lead_in{1};

enum class WhiteList { applies, is_ignored };

struct WalkEnd {
    // What the owner is told: the headline and the count, or that the settings could not be read.
    std::string report(const std::string& headline, const char* unit = "个群") const;

    int visited;  // Skipped groups included.
    bool read_failed;
};

// Sends `next_text()` to one group after the other for as long as the task keeps running, and
// waits the robot's delay after each. The white list and the delay are read anew for every group.
// The walk ends where the task's key, the white list or the text cannot be read.
WalkEnd walk_groups(const Robot& robot, const Texts& groups, TaskSwitch& task, WhiteList white_list,
                    const std::function<std::optional<std::string>()>& next_text);

}  // namespace pelorin
