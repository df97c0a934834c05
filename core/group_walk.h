// The one walk over the groups that all five send tasks share.
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "core/services.h"
#include "core/task_switch.h"

namespace pelorin {

// Every task begins with this pause.
inline constexpr std::chrono::seconds task_lead_in{1};

enum class WhiteList { applies, is_ignored };

// Sends `next_text()` to one group after the other for as long as the task keeps running, and
// waits the robot's delay after each. The white list and the delay are read anew for every group.
// Returns the number of groups visited, skipped ones included, in decimal.
std::string walk_groups(const Robot& robot, const Texts& groups, TaskSwitch& task,
                        WhiteList white_list, const std::function<std::string()>& next_text);

}  // namespace pelorin
