// The commands of the white list: the groups that a send to all of a robot's groups leaves out.
#pragma once

#include "core/command.h"

namespace pelorin {

void add_this_group_to_white_list(const Command& command);
void add_to_white_list(const Command& command);
void remove_this_group_from_white_list(const Command& command);
void remove_from_white_list(const Command& command);
void add_many_to_white_list(const Command& command);
void remove_many_from_white_list(const Command& command);
void show_white_list(const Command& command);
void clear_white_list(const Command& command);

}  // namespace pelorin
