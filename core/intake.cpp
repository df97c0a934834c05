#include "core/intake.h"

#include <cstring>

#include "core/capture.h"
#include "core/command_table.h"

namespace pelorin {
namespace {

bool is_empty(Text text) { return *text.or_empty() == '\0'; }

}  // namespace

void on_group_message_xlz(Services& services, ModuleKeeper& keeper, const XlzGroupMessage& record) {
    if (record.sender != record.robot || is_empty(record.message)) return;
    const ModuleKeeper::Visit visit(keeper);
    on_owner_message(services, std::to_string(record.robot), std::to_string(record.group),
                     record.message);
}

void on_group_message(Services& services, ModuleKeeper& keeper, const LibraryEvent& event) {
    // Without an account there is no owner, although two missing texts would compare equal.
    if (is_empty(event.robot) ||
        std::strcmp(event.active.or_empty(), event.robot.or_empty()) != 0 ||
        is_empty(event.content)) {
        return;
    }
    const ModuleKeeper::Visit visit(keeper);
    on_owner_message(services, event.robot.or_empty(), event.source.or_empty(),
                     event.content.or_empty());
}

void on_owner_message(Services& services, std::string robot, std::string group,
                      std::string message) {
    Command command{Robot(services, std::move(robot)), std::move(group), std::move(message)};
    capture_if_asked(command);
    if (!command.robot.is_unloaded()) handle_command(command);
}

}  // namespace pelorin
