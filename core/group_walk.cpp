#include "core/group_walk.h"

#include "core/group_list.h"

namespace pelorin {
namespace {

constexpr int default_delay_ms = 2000;

// The white list is read for every group, but taken apart only when it has changed.
class SparedGroups {
public:
    explicit SparedGroups(Section section) : section_(std::move(section)) {}

    // False if the file cannot be read.
    bool refresh() {
        const auto value = section_.read(keys::white_list);
        if (value && *value != value_) {
            value_ = *value;
            list_ = GroupList(value_);
        }
        return value.has_value();
    }

    bool holds(const std::string& group) const { return list_.holds(group); }

private:
    Section section_;
    std::string value_;
    GroupList list_;
};

}  // namespace

std::string WalkEnd::report(const std::string& headline, const char* unit) const {
    if (read_failed) return read_failed_text;
    return headline + "\r\n执行数量：" + std::to_string(visited) + unit;
}

WalkEnd walk_groups(const Robot& robot, const Texts& groups, TaskSwitch& task, WhiteList white_list,
                    const std::function<std::optional<std::string>()>& next_text) {
    SparedGroups spared(robot.settings.white_list());
    const Section system = robot.settings.system();
    int visited = 0;
    for (const std::string& group : groups) {
        const bool knows_spared = white_list == WhiteList::is_ignored || spared.refresh();
        const auto text = next_text();
        // Last, since a read may take a while and a stop may come meanwhile.
        const TaskSwitch::State state = task.run_state();
        if (state == TaskSwitch::State::off) break;
        if (state == TaskSwitch::State::unreadable || !knows_spared || !text) {
            return {.visited = visited, .read_failed = true};
        }
        if (!spared.holds(group)) robot.send(group, *text);
        ++visited;
        const std::string delay = system.read(keys::delay).value_or("");
        task.pause(
            std::chrono::milliseconds(delay.empty() ? default_delay_ms : setting_number(delay)));
    }
    return {.visited = visited, .read_failed = false};
}

}  // namespace pelorin
