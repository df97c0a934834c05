// The sends and one-minute windows that this process really has going. A key in a file cannot tell:
// it stays on when the host is killed, and looks the same before a stop and after the next start.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/clock.h"

namespace pelorin {

// Not thread-safe: Services::change_mutex guards it.
class LiveTasks {
public:
    struct Task {
        std::string id;
        std::chrono::milliseconds expires;
        bool ended = false;
        // What must be in the files when the unload call returns: the process may end before the
        // task's own thread gets to it. It may outlive the ticket's holder by a moment.
        std::function<void()> on_unload{};
    };
    // A task lives until it is ended, or expires, or its ticket is dropped.
    using Ticket = std::shared_ptr<Task>;

    static constexpr auto unlimited = std::chrono::milliseconds::max();

    explicit LiveTasks(const Clock& clock) : clock_(clock) {}

    Ticket begin(std::string id, std::chrono::milliseconds lifetime = unlimited);
    void end_all(const std::string& id);
    // Ends every task, and does its `on_unload`.
    void unload();

    bool is_live(const Ticket& ticket) const;
    bool any(const std::string& id) const;

private:
    const Clock& clock_;
    std::vector<std::weak_ptr<Task>> tasks_;
};

}  // namespace pelorin
