#include "core/task_switch.h"

namespace pelorin {

TaskSwitch::TaskSwitch(Services& services, Section section, const char* key)
    : services_(services), section_(std::move(section)), key_(key), id_(section_.id_of(key)) {}

Outcome TaskSwitch::turn_on(Section::Values with, IfOn if_on) {
    // The key comes last, so that no scheduler starts a loop whose content is not there yet.
    with.push_back({key_, state_on});
    const std::scoped_lock lock(services_.change_mutex);
    if (!is_on()) {
        services_.live_tasks.end_all(id_);
    } else if (if_on == IfOn::refuse) {
        return Outcome::unchanged;
    }
    const Outcome outcome = section_.write(with);
    if (outcome == Outcome::done) run_ = services_.live_tasks.begin(id_);
    return outcome;
}

Outcome TaskSwitch::turn_off(Section::Values with) {
    with.insert(with.begin(), {key_, state_off});
    const std::scoped_lock lock(services_.change_mutex);
    services_.live_tasks.end_all(id_);
    return is_on() ? section_.write(with) : Outcome::unchanged;
}

void TaskSwitch::join() {
    const std::scoped_lock lock(services_.change_mutex);
    run_ = services_.live_tasks.begin(id_);
}

bool TaskSwitch::keeps_running() const {
    const std::scoped_lock lock(services_.change_mutex);
    return !interrupted_ && services_.live_tasks.is_live(run_) && is_on();
}

void TaskSwitch::pause(std::chrono::milliseconds time) {
    if (!services_.clock.wait(time)) interrupted_ = true;
}

void TaskSwitch::finish() {
    const std::scoped_lock lock(services_.change_mutex);
    run_.reset();
    if (!services_.live_tasks.any(id_) && is_on()) section_.write(key_, state_off);
}

}  // namespace pelorin
