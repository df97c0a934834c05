// Escapes in message texts: a backslash, the letter u and four hexadecimal digits carry one
// UTF-16 code unit that GBK cannot hold.
#pragma once

#include <string>
#include <string_view>

#include "support/bytes.h"

namespace pelorin {

constexpr bool is_surrogate(int unit) { return unit >= 0xD800 && unit <= 0xDFFF; }
constexpr bool is_low_surrogate(int unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The escape of one code unit, with upper-case digits.
std::string unicode_escape(char16_t unit);

// GBK with escapes to UTF-8. A backslash that starts no escape stays as it is.
Bytes decode_unicode_escapes(std::string_view text);

// UTF-8 to GBK, with escapes for what GBK cannot hold and, if asked, for backslash and brackets.
std::string encode_unicode_escapes(ByteView utf8, bool escape_brackets);

// The one form in which a host is given a text to send: only what has to be escaped is.
std::string normalise_message_text(std::string_view text);

// The text with its backslashes and brackets escaped, so that a host shows its codes as text.
std::string code_text(std::string_view text);

}  // namespace pelorin
