// The whole interface of the Xiaolizi host: one method per host function, gathered by subject.
#pragma once

#include "hosts/xiaolizi/framework.h"
#include "hosts/xiaolizi/groups.h"
#include "hosts/xiaolizi/messages.h"

namespace pelorin {

class XlzHostApi : public XlzFramework, public XlzGroups, public XlzMessages {};

}  // namespace pelorin
