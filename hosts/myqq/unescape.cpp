// The three kinds of escape in MyQQ's answers: backslash, percent and HTML entity.
#include "hosts/myqq/unescape.h"

#include <windows.h>

#include <cstring>
#include <optional>
#include <utility>

#include "support/gbk.h"
#include "support/hex.h"

namespace pelorin {
namespace {

// The empty text for unit 0.
std::string character_of(std::int64_t unit) {
    const std::uint8_t utf16le[] = {static_cast<std::uint8_t>(unit),
                                    static_cast<std::uint8_t>(unit >> 8)};
    return wide_text_to_ansi(utf16le);
}

// The readers below take what they read off the front of `rest`.
std::string_view take(std::string_view& rest, std::size_t size) {
    const std::string_view taken = rest.substr(0, size);
    rest.remove_prefix(taken.size());
    return taken;
}

// The character that `prefix` and so many hexadecimal digits stand for, if that is what comes next.
std::optional<std::string> take_hex_escape(std::string_view& rest, std::string_view prefix,
                                           std::size_t digits) {
    if (!rest.starts_with(prefix) || hex_value_at(rest, prefix.size(), digits) < 0) return {};
    rest.remove_prefix(prefix.size());
    return character_of(hex_text_to_number(take(rest, digits)));
}

bool starts_with_octal_digit(std::string_view text) {
    return !text.empty() && text[0] >= '0' && text[0] <= '7';
}

// What follows a backslash in a string literal. None where the literal would be rejected.
std::optional<std::string> take_backslash_escape(std::string_view& rest) {
    if (rest.empty()) return {};
    if (rest[0] == 'x') return take_hex_escape(rest, "x", 2);
    if (starts_with_octal_digit(rest)) {
        int unit = 0;
        for (int left = rest[0] <= '3' ? 3 : 2; left > 0 && starts_with_octal_digit(rest); --left) {
            unit = unit * 8 + (take(rest, 1)[0] - '0');
        }
        return character_of(unit);
    }
    const std::string_view character = take(rest, gbk::char_size(rest, 0));
    switch (character[0]) {
        case 'b': return "\b";
        case 'f': return "\f";
        case 'n': return "\n";
        case 'r': return "\r";
        case 't': return "\t";
        case 'v': return "\v";
        case '\n':
        case '\r': return "";  // The line is continued.
        default: return std::string(character);
    }
}

// The value of a string literal with this inside; empty when there is no such literal.
std::string literal_value(std::string_view rest) {
    std::string value;
    while (!rest.empty()) {
        const std::string_view character = take(rest, gbk::char_size(rest, 0));
        if (character == "\n" || character == "\r") return {};
        if (character != "\\") {
            value += character;
        } else if (const auto escaped = take_backslash_escape(rest)) {
            value += *escaped;
        } else {
            return {};
        }
    }
    return value;
}

}  // namespace

std::string unescape_via_script(std::string_view text) {
    // A literal can hold neither a line break nor its own quote, so both travel in disguise.
    constexpr std::string_view line_break = "{$}";
    constexpr std::string_view apostrophe = "’";

    std::string prepared = gbk::replace_all(text, crlf, line_break);
    if (prepared.starts_with('\r')) prepared.erase(0, 1);
    prepared = gbk::replace_all(prepared, "\\u", "%u");
    prepared = gbk::replace_all(prepared, "'", apostrophe);

    std::string decoded = percent_u_decode(literal_value(prepared));
    if (decoded.empty()) decoded = percent_u_decode(prepared);
    return gbk::replace_all(gbk::replace_all(decoded, apostrophe, "'"), line_break, crlf);
}

std::string percent_u_decode(std::string_view text) {
    // No second byte of a character is a %, so the text can be read byte by byte.
    std::string decoded;
    while (!text.empty()) {
        auto character = take_hex_escape(text, "%u", 4);
        if (!character) character = take_hex_escape(text, "%", 2);
        decoded += character ? *character : take(text, 1);
    }
    return decoded;
}

std::int64_t hex_text_to_number(std::string_view digits) {
    std::uint64_t value = 0;
    for (const char digit : digits) {
        if (digit != ' ') value = value * 16 + static_cast<std::uint64_t>(hex_digit_value(digit));
    }
    return static_cast<std::int64_t>(value);
}

std::string wide_text_to_ansi(ByteView utf16le) {
    if (utf16le.empty()) return {};
    std::wstring wide((utf16le.size() + 1) / 2, L'\0');
    std::memcpy(wide.data(), utf16le.data(), utf16le.size());

    std::string text(3 * wide.size() + 1, '\0');  // No code page needs more for one unit.
    WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, text.data(), static_cast<int>(text.size()),
                        nullptr, nullptr);
    return text.c_str();
}

std::string html_entity_unescape(std::string& text) {
    // The ampersands come last, so that what they uncover is not decoded a second time.
    static constexpr std::pair<std::string_view, std::string_view> entities[] = {
        {"&lt;", "<"},   {"&gt;", ">"},    {"\\u003c", "<"}, {"\\u003e", ">"}, {"&#92;", "\\"},
        {"&nbsp;", " "}, {"&quot;", "\""}, {"&#39;", "'"},   {"&amp;", "&"},   {"\\u0026", "&"},
    };
    for (const auto& [entity, character] : entities) {
        text = gbk::replace_all(text, entity, character);
    }
    return text;
}

}  // namespace pelorin
