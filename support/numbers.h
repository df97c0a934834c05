// Reading decimal numbers from GBK text. All readers skip leading white space, take full-width
// forms as ASCII, stop at the first other character and saturate. No digits give 0.
#pragma once

#include <cstdint>
#include <string_view>

namespace pelorin {

// With an optional sign.
std::int64_t to_int64(std::string_view text);
int to_int(std::string_view text);

// Whether the number that these readers see has neither a sign nor anything else in front.
bool starts_with_digit(std::string_view text);

// Whether the text is one or more ASCII digits and nothing else.
bool is_decimal(std::string_view text);

}  // namespace pelorin
