// The records that Xiaolizi's functions fill or take.
#pragma once

#include <cstddef>
#include <cstdint>

#include "hosts/variables.h"

namespace pelorin {

// The one record whose layout the plug-in knows in part. The host's block may be longer.
struct XlzGroupRecord {
    std::byte before_number[8];
    std::int64_t group_number;
    std::byte before_texts[192];
    HostText texts[2];
};
static_assert(offsetof(XlzGroupRecord, group_number) == 8);
static_assert(offsetof(XlzGroupRecord, texts) == 208 && sizeof(XlzGroupRecord) == 216);

}  // namespace pelorin
