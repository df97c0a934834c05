// Hexadecimal texts and byte order.
#pragma once

#include <string>
#include <string_view>

#include "support/bytes.h"

namespace pelorin {

// The value of a hexadecimal digit of either case, or -1.
constexpr int hex_digit_value(int character) {
    if (character >= '0' && character <= '9') return character - '0';
    if (character >= 'a' && character <= 'f') return character - 'a' + 10;
    if (character >= 'A' && character <= 'F') return character - 'A' + 10;
    return -1;
}

// The value of the `count` hexadecimal digits (at most 7) at `offset`, or -1 if there are none.
template <class Char>
constexpr int hex_value_at(std::basic_string_view<Char> text, std::size_t offset,
                           std::size_t count) {
    if (offset + count > text.size()) return -1;
    int value = 0;
    for (const Char character : text.substr(offset, count)) {
        const int digit = hex_digit_value(character);
        if (digit < 0) return -1;
        value = value * 16 + digit;
    }
    return value;
}

// Whether the UTF-16BE text holds nothing but hexadecimal digits. The empty text does.
bool is_hex_text(ByteView utf16be);

// Two characters per byte. Any other character counts as 0, and a last odd one is ignored.
Bytes hex_pairs_to_bytes(std::string_view text);
// The same, after spaces and line breaks have been taken out.
Bytes hex_text_to_bytes(std::string_view text);

// Upper-case digits.
std::string bytes_to_hex_text(ByteView bytes);

char16_t utf16be_unit_value(std::span<const std::uint8_t, 2> unit);
void reverse_bytes(Bytes& bytes);

}  // namespace pelorin
