// What each of a host's events leads to: a group message, an invitation, a join, a log-in, or a
// step of the life cycle.
#pragma once

#include "core/library_event.h"
#include "core/life_cycle.h"
#include "hosts/xiaolizi/event_records.h"

namespace pelorin {

// What MyQQ is answered: the second is for its calls about the plug-in itself.
inline constexpr int myqq_result = 1;
inline constexpr int myqq_plugin_result = 10;

void on_event_xlz(Plugin& plugin, XlzEventRecord event);
void on_event_dr(Plugin& plugin, const LibraryEvent& event);
int on_event_myqq(Plugin& plugin, const LibraryEvent& event);

}  // namespace pelorin
