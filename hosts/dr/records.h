// The records that Dr's functions fill.
#pragma once

#include <cstddef>
#include <cstdint>

#include "hosts/variables.h"

namespace pelorin {

struct DrGroupRecord {
    std::int64_t group_number;
    HostText texts[2];
};
static_assert(offsetof(DrGroupRecord, texts) == 8 && sizeof(DrGroupRecord) == 16);

}  // namespace pelorin
