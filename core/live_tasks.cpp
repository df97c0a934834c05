#include "core/live_tasks.h"

#include <algorithm>
#include <utility>

namespace pelorin {

LiveTasks::Ticket LiveTasks::begin(std::string id, std::chrono::milliseconds lifetime) {
    std::erase_if(tasks_, [](const auto& task) { return task.expired(); });
    const auto expires = lifetime == unlimited ? unlimited : clock_.uptime() + lifetime;
    Ticket ticket = std::make_shared<Task>(Task{std::move(id), expires});
    tasks_.push_back(ticket);
    return ticket;
}

void LiveTasks::end_all(const std::string& id) {
    for (const auto& task : tasks_) {
        if (const Ticket ticket = task.lock(); ticket && ticket->id == id) ticket->ended = true;
    }
}

void LiveTasks::unload() {
    for (const auto& task : std::exchange(tasks_, {})) {
        const Ticket ticket = task.lock();
        if (!ticket) continue;
        ticket->ended = true;
        if (ticket->on_unload) ticket->on_unload();
    }
}

bool LiveTasks::is_live(const Ticket& ticket) const {
    return ticket && !ticket->ended && clock_.uptime() < ticket->expires;
}

bool LiveTasks::any(const std::string& id) const {
    return std::ranges::any_of(tasks_, [&](const auto& task) {
        const Ticket ticket = task.lock();
        return is_live(ticket) && ticket->id == id;
    });
}

}  // namespace pelorin
