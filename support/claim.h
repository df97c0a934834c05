// A name that one holder at a time can have, among all threads and processes of the machine.
#pragma once

#include <string_view>

#include "support/handle.h"

namespace pelorin {

// Never waits: null while somebody else has the name. The claim ends when its handle is closed,
// which the system does for a process that is killed.
Handle try_claim(std::string_view name);

}  // namespace pelorin
