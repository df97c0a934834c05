// What every feature is given to work with, in the library and in the tests alike.
#pragma once

#include <functional>
#include <string>

#include "core/clock.h"
#include "core/live_tasks.h"
#include "core/routing.h"
#include "core/settings.h"
#include "support/mutex.h"

namespace pelorin {

struct Services {
    Routing& routing;
    Clock& clock;
    // Asked anew for every command and run, so that a desktop that has moved is followed.
    std::function<std::string()> settings_root;

    // Makes a read and the write that depends on it one step, and guards `live_tasks`.
    // Never held across a wait or a host call.
    Mutex change_mutex{};
    LiveTasks live_tasks{clock};
};

// The services, seen from one robot account.
struct Robot {
    Robot(Services& all, std::string number)
        : services(all), qq(std::move(number)), settings(all.settings_root(), qq) {}

    // No host is ever handed an empty group or an empty text.
    void send(const std::string& group, const std::string& text) const {
        if (!group.empty() && !text.empty()) services.routing.send_group_message(qq, group, text);
    }

    Services& services;
    std::string qq;
    RobotSettings settings;
};

}  // namespace pelorin
