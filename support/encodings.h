// Character-set conversions on GNU libiconv. Input that is rejected, such as a text that ends in
// half a character, gives an empty result. Invalid GB18030 bytes inside a text are skipped.
// The euro sign is read and written as code page 936 has it, as the single byte 80.
#pragma once

#include <string>
#include <string_view>

#include "support/bytes.h"

namespace pelorin {

Bytes gb18030_to_utf16be(std::string_view text);
Bytes utf16be_to_utf8(ByteView utf16be);
Bytes utf8_to_utf16be(ByteView utf8);
// The result ends before the first NUL.
std::string utf16be_to_gb18030(ByteView utf16be);

std::string gb18030_to_utf8(std::string_view text);
// NULs are left out.
std::string utf8_to_gb18030(std::string_view utf8);

// As gb18030_to_utf16be, but a character that is cut off at the end is all that is lost.
Bytes whole_characters_to_utf16be(std::string_view text);

}  // namespace pelorin
