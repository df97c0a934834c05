#include "support/hex.h"

#include <algorithm>

#include "support/encodings.h"
#include "support/gbk.h"

namespace pelorin {

bool is_hex_text(ByteView utf16be) {
    return std::ranges::all_of(utf16be_to_gb18030(utf16be),
                               [](char byte) { return hex_digit_value(byte) >= 0; });
}

Bytes hex_pairs_to_bytes(std::string_view text) {
    const auto half = [&](std::size_t at) { return std::max(hex_digit_value(text[at]), 0); };
    Bytes bytes;
    for (std::size_t at = 0; at + 1 < text.size(); at += 2) {
        bytes.push_back(static_cast<std::uint8_t>(half(at) * 16 + half(at + 1)));
    }
    return bytes;
}

Bytes hex_text_to_bytes(std::string_view text) {
    std::string digits(text);
    for (const char* blank : {" ", "　", crlf}) digits = gbk::replace_all(digits, blank, "");
    return hex_pairs_to_bytes(digits);
}

std::string bytes_to_hex_text(ByteView bytes) {
    constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    for (const std::uint8_t byte : bytes) text += {digits[byte / 16], digits[byte % 16]};
    return text;
}

char16_t utf16be_unit_value(std::span<const std::uint8_t, 2> unit) {
    return static_cast<char16_t>(unit[0] << 8 | unit[1]);
}

void reverse_bytes(Bytes& bytes) { std::ranges::reverse(bytes); }

}  // namespace pelorin
