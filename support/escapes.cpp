#include "support/escapes.h"

#include <array>

#include "support/encodings.h"
#include "support/gbk.h"
#include "support/hex.h"

namespace pelorin {
namespace {

constexpr std::u16string_view escape_prefix = u"\\u";
constexpr std::size_t escape_size = 6;

std::array<std::uint8_t, 2> big_endian(char16_t unit) {
    return {static_cast<std::uint8_t>(unit >> 8), static_cast<std::uint8_t>(unit)};
}

std::u16string units_of(ByteView utf16be) {
    std::u16string units;
    for (std::size_t at = 0; at + 1 < utf16be.size(); at += 2) {
        units += utf16be_unit_value(utf16be.subspan(at).first<2>());
    }
    return units;
}

Bytes utf8_of(std::u16string_view units) {
    Bytes utf16be;
    for (const char16_t unit : units) {
        for (const std::uint8_t byte : big_endian(unit)) utf16be.push_back(byte);
    }
    return utf16be_to_utf8(utf16be);
}

int escape_value(std::u16string_view escape) {
    return hex_value_at(escape, escape_prefix.size(), 4);
}

// `rest` begins with the escape of the surrogate `first`. Returns the number of units taken.
// Only a whole pair gives a character; an escape too near the end to tell stays as typed.
std::size_t decode_surrogate(std::u16string_view rest, int first, std::u16string& out) {
    const std::u16string_view next = rest.substr(escape_size);
    const bool next_is_escape = next.starts_with(escape_prefix);
    if (next.size() < (next_is_escape ? escape_size : escape_prefix.size())) {
        out += rest;
        return rest.size();
    }
    const int second = next_is_escape ? escape_value(next) : -1;
    if (!is_low_surrogate(second)) return escape_size;
    if (!is_low_surrogate(first))
        out += {static_cast<char16_t>(first), static_cast<char16_t>(second)};
    return 2 * escape_size;
}

// Decodes what stands at the front of `rest`. Returns the number of units taken.
std::size_t decode_front(std::u16string_view rest, std::u16string& out) {
    const int value = rest.starts_with(escape_prefix) ? escape_value(rest) : -1;
    if (value < 0) {
        // A backslash takes the next unit with it, so a doubled one starts no escape.
        const std::u16string_view plain = rest.substr(0, rest[0] == u'\\' ? 2 : 1);
        out += plain;
        return plain.size();
    }
    if (value == 0) return escape_prefix.size();  // No text can hold a NUL; the digits stay.
    if (is_surrogate(value)) return decode_surrogate(rest, value, out);
    out += static_cast<char16_t>(value);
    return escape_size;
}

std::string encode_unit(char16_t unit) {
    if (unit == 1) return " ";
    if (unit < 0x80) return {static_cast<char>(unit)};
    const std::string character = is_surrogate(unit) ? "" : utf16be_to_gb18030(big_endian(unit));
    return character.empty() || character.size() > 2 ? unicode_escape(unit) : character;
}

}  // namespace

std::string unicode_escape(char16_t unit) { return "\\u" + bytes_to_hex_text(big_endian(unit)); }

Bytes decode_unicode_escapes(std::string_view text) {
    const std::u16string units = units_of(whole_characters_to_utf16be(text));
    std::u16string decoded;
    for (std::u16string_view rest = units; !rest.empty();) {
        rest.remove_prefix(decode_front(rest, decoded));
    }
    return utf8_of(decoded);
}

std::string encode_unicode_escapes(ByteView utf8, bool escape_brackets) {
    std::string text;
    for (const char16_t unit : units_of(utf8_to_utf16be(utf8))) {
        if (unit == 0) break;
        const bool is_bracket = unit == u'\\' || unit == u'[' || unit == u']';
        text += escape_brackets && is_bracket ? code_text(encode_unit(unit)) : encode_unit(unit);
    }
    return text;
}

std::string normalise_message_text(std::string_view text) {
    return encode_unicode_escapes(decode_unicode_escapes(text), false);
}

std::string code_text(std::string_view text) {
    std::string code = gbk::replace_all(text, "\\", "\\u005c");
    code = gbk::replace_all(code, "[", "\\u005b");
    return gbk::replace_all(code, "]", "\\u005d");
}

}  // namespace pelorin
