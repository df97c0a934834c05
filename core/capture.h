// The two commands that take the owner's next message within a minute: 取码 answers a media message
// with its code, and 群发一切 sends any message to every group. Each holds its thread for that
// minute; the message arrives meanwhile, on another thread or inside the wait.
#pragma once

#include "core/command.h"

namespace pelorin {

void open_code_window(const Command& command);
void answer_media_code(const Command& command);

void open_capture_window(const Command& command);
void stop_capture_send(const Command& command);

// Sends the message to every group if a capture window is open, and leaves it as it was sent.
void capture_if_asked(Command& command);

}  // namespace pelorin
