// Decoders for the escapes in MyQQ's answers. All take and give GBK text; none runs a script.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "support/bytes.h"

namespace pelorin {

// Reads the text as JavaScript reads the inside of a string literal, then decodes its percent
// escapes. A text that no literal could hold keeps its backslashes, except those of Unicode
// escapes. Either way ’ comes back as an apostrophe, and a lone CR at the front is dropped.
std::string unescape_via_script(std::string_view text);

// Decodes %uXXXX and %XX. Any other % stays.
std::string percent_u_decode(std::string_view text);

// Hexadecimal digits of either case; spaces are passed over.
std::int64_t hex_text_to_number(std::string_view digits);

// UTF-16LE, up to its first NUL, in the system's code page.
std::string wide_text_to_ansi(ByteView utf16le);

// Decodes the entities that the host writes into names. Changes `text` and returns a copy.
std::string html_entity_unescape(std::string& text);

}  // namespace pelorin
