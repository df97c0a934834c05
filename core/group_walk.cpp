#include "core/group_walk.h"

#include "core/group_list.h"

namespace pelorin {
namespace {

constexpr int default_delay_ms = 2000;

}  // namespace

std::string walk_groups(const Robot& robot, const Texts& groups, TaskSwitch& task,
                        WhiteList white_list, const std::function<std::string()>& next_text) {
    const Section spared = robot.settings.white_list();
    const Section system = robot.settings.system();
    int visited = 0;
    for (const std::string& group : groups) {
        if (!task.keeps_running()) break;
        const bool skipped = white_list == WhiteList::applies &&
                             GroupList::holds(spared.read(keys::white_list), group);
        if (!skipped) robot.send(group, next_text());
        ++visited;
        const std::string delay = system.read(keys::delay);
        task.pause(
            std::chrono::milliseconds(delay.empty() ? default_delay_ms : setting_number(delay)));
    }
    return std::to_string(visited);
}

}  // namespace pelorin
