// Byte sets: counted runs of bytes that, unlike texts, may hold any value.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace pelorin {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

}  // namespace pelorin
