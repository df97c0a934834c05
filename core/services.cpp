#include "core/services.h"

namespace pelorin {

void Services::unload() {
    const std::scoped_lock lock(change_mutex);
    const std::shared_ptr<Unload> current = next_unload.exchange(std::make_shared<Unload>());
    current->has_come = true;
    current->wakes_waits.set();
    live_tasks.unload();
}

Robot::Robot(Services& all, std::string number)
    : unload_(all.next_unload.load()),
      services(all),
      qq(std::move(number)),
      settings(all.settings_root(), qq) {}

void Robot::send(const std::string& group, const std::string& text) const {
    if (group.empty() || text.empty() || is_unloaded()) return;
    services.routing.send_group_message(qq, group, text);
}

Texts Robot::group_list() const {
    return is_unloaded() ? Texts() : services.routing.group_list(qq);
}

bool Robot::wait(std::chrono::milliseconds time) const {
    return !is_unloaded() && services.clock.wait(time, unload_->wakes_waits) && !is_unloaded();
}

}  // namespace pelorin
