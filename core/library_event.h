// What the plug-in reads of the arguments of Dr_Event and MQ_Event. The texts are still the host's.
#pragma once

#include "hosts/call.h"

namespace pelorin {

struct LibraryEvent {
    Text robot;
    int type;
    int subtype;
    Text source;  // The group.
    Text active;  // Who did it: the sender, the inviter, the account that logged in.
    Text content;
    Text request;
};

}  // namespace pelorin
