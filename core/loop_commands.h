// Switching loops on and off. The commands only write settings; the scheduler does the rest.
#pragma once

#include "core/command.h"
#include "core/content.h"

namespace pelorin {

// What a start command asks for, and the answers that it may get.
struct LoopRequest {
    std::string interval;
    Content content;
    std::string started;
    std::string busy;
    std::string usage;
};

// For the main loop and for a group set's loop alike.
void request_loop(const Command& command, const Section& loop, const LoopRequest& request);

void start_loop(const Command& command);
void stop_loop(const Command& command);
void start_random_loop(const Command& command);
void stop_random_loop(const Command& command);

}  // namespace pelorin
