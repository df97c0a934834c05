// Where group messages come in. Only those that the robot's own account typed are looked at.
#pragma once

#include <string>

#include "core/library_event.h"
#include "core/services.h"
#include "hosts/xiaolizi/event_records.h"
#include "support/thread.h"

namespace pelorin {

// Nearly every message is somebody else's; it is dropped before anything is copied or called.
// For one of the owner's, these return when its command has ended, which can take minutes.
void on_group_message_xlz(Services& services, ModuleKeeper& keeper, const XlzGroupMessage& record);
void on_group_message(Services& services, ModuleKeeper& keeper, const LibraryEvent& event);

// The same road for every host: the capture check, then the commands.
void on_owner_message(Services& services, std::string robot, std::string group,
                      std::string message);

}  // namespace pelorin
