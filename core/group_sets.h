// Group sets: named lists of groups, each with a send and a loop of its own.
#pragma once

#include "core/command.h"

namespace pelorin {

// 分组一群发#…, 分组一循环#… and their random forms, and the commands that end them.
void start_set_task(const Command& command);
void stop_set_task(const Command& command);

void add_this_group_to_set(const Command& command);
void remove_this_group_from_set(const Command& command);
void add_to_set(const Command& command);
void remove_from_set(const Command& command);
void add_many_to_set(const Command& command);
void remove_many_from_set(const Command& command);
void show_set(const Command& command);
void clear_set(const Command& command);

// What the owner is told when a set's task finds no group in it.
std::string empty_set_reminder(const Section& set);

}  // namespace pelorin
