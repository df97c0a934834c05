// The one-shot send to all of a robot's groups, and the delay. A start command returns only when
// its send has ended; the stop command arrives meanwhile, on another thread or inside a wait.
#pragma once

#include "core/command.h"

namespace pelorin {

void set_delay(const Command& command);
void start_mass_send(const Command& command);
void stop_mass_send(const Command& command);
void start_random_mass_send(const Command& command);
void stop_random_mass_send(const Command& command);

}  // namespace pelorin
