#include "core/task_switch.h"

namespace pelorin {
namespace {

void leave_off(const Section& section, const char* key) {
    if (section.read(key).value_or(state_on) == state_on) section.write(key, state_off);
}

}  // namespace

TaskSwitch::TaskSwitch(const Robot& robot, Section section, const char* key)
    : robot_(robot),
      services_(robot.services),
      section_(std::move(section)),
      key_(key),
      id_(section_.id_of(key)) {}

std::string TaskSwitch::refusal(const std::string& if_on, const std::string& if_off) const {
    const State state = key_state();
    if (state == State::unreadable) return read_failed_text;
    return state == State::on ? if_on : if_off;
}

Outcome TaskSwitch::turn_on(Section::Values with, IfOn if_on) {
    // The key comes last, so that no scheduler starts a loop whose content is not there yet.
    with.push_back({key_, state_on});
    const std::scoped_lock lock(services_.change_mutex);
    if (robot_.is_unloaded()) return Outcome::unchanged;
    const State state = key_state();
    if (state == State::unreadable) return Outcome::read_failed;
    if (state == State::off) {
        services_.live_tasks.end_all(id_);
    } else if (if_on == IfOn::refuse) {
        return Outcome::unchanged;
    }
    const Outcome outcome = section_.write(with);
    if (outcome != Outcome::done) return outcome;
    run_ = services_.live_tasks.begin(id_);
    if (std::string_view(key_) == keys::send_state) {
        run_->on_unload = [section = section_, key = key_] { leave_off(section, key); };
    }
    return outcome;
}

Outcome TaskSwitch::turn_off(Section::Values with) {
    with.insert(with.begin(), {key_, state_off});
    const std::scoped_lock lock(services_.change_mutex);
    services_.live_tasks.end_all(id_);
    const State state = key_state();
    if (state == State::unreadable) return Outcome::read_failed;
    return state == State::on ? section_.write(with) : Outcome::unchanged;
}

bool TaskSwitch::join(std::function<void()> on_unload) {
    const std::scoped_lock lock(services_.change_mutex);
    if (robot_.is_unloaded()) return false;
    run_ = services_.live_tasks.begin(id_);
    run_->on_unload = std::move(on_unload);
    return true;
}

TaskSwitch::State TaskSwitch::run_state() const {
    const State state = key_state();  // First, so that a stop during its retry still counts.
    const std::scoped_lock lock(services_.change_mutex);
    return !interrupted_ && services_.live_tasks.is_live(run_) ? state : State::off;
}

void TaskSwitch::pause(std::chrono::milliseconds time) {
    if (!robot_.wait(time)) interrupted_ = true;
}

void TaskSwitch::finish() {
    const std::scoped_lock lock(services_.change_mutex);
    run_.reset();
    // The unload has seen to the key, and by now it may be the next load's.
    if (!robot_.is_unloaded() && !services_.live_tasks.any(id_)) leave_off(section_, key_);
}

TaskSwitch::State TaskSwitch::key_state() const {
    const auto value = section_.read(key_);
    if (!value) return State::unreadable;
    return *value == state_on ? State::on : State::off;
}

}  // namespace pelorin
