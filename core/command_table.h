// The chat commands, which are the plug-in's only user interface.
#pragma once

#include "core/command.h"

namespace pelorin {

// Runs the first command that matches the message, if any does.
void handle_command(const Command& command);

}  // namespace pelorin
