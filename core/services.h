// What every feature is given to work with, in the library and in the tests alike.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "core/clock.h"
#include "core/live_tasks.h"
#include "core/routing.h"
#include "core/settings.h"
#include "support/mutex.h"

namespace pelorin {

// The host's next unload call, as seen by all that began before it. A host may go on to use the
// plug-in, so what begins afterwards looks to a new one.
struct Unload {
    Unload() { wakes_waits.create(true); }

    std::atomic<bool> has_come = false;
    EventObject wakes_waits;
};

struct Services {
    // Ends every command and run that has begun, and waits for none of them.
    void unload();

    Routing& routing;
    Clock& clock;
    // Asked anew for every command and run, so that a desktop that has moved is followed.
    std::function<std::string()> settings_root;

    // Makes a read and the write that depends on it one step, and guards `live_tasks`.
    // Never held across a host call, or a wait other than a read's short retry.
    Mutex change_mutex{};
    LiveTasks live_tasks{clock};
    std::atomic<std::shared_ptr<Unload>> next_unload{std::make_shared<Unload>()};
};

// The services, seen from one robot account for one command or run. After an unload it waits no
// more, and neither sends nor lists.
class Robot {
    // First, so that an unload during the look-up of the desktop is not missed.
    std::shared_ptr<const Unload> unload_;

public:
    Robot(Services& all, std::string number);

    bool is_unloaded() const { return unload_->has_come; }

    // No host is ever handed an empty group or an empty text.
    void send(const std::string& group, const std::string& text) const;
    Texts group_list() const;
    // False when it was cut short.
    bool wait(std::chrono::milliseconds time) const;

    Services& services;
    std::string qq;
    RobotSettings settings;
};

}  // namespace pelorin
