// Searching, splitting and replacing in GBK text. The second byte of a character can equal an
// ASCII one (淺 is 9C 5C), so no match here ever starts inside a character.
// Offsets count bytes from 0.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pelorin {

using Texts = std::vector<std::string>;

inline constexpr char crlf[] = "\r\n";

namespace gbk {

inline constexpr std::size_t npos = std::string_view::npos;

constexpr bool is_lead_byte(char byte) { return static_cast<unsigned char>(byte) >= 0x81; }

// The size of the character at `offset`. A lead byte that ends the text stands alone.
constexpr std::size_t char_size(std::string_view text, std::size_t offset) {
    return is_lead_byte(text[offset]) && offset + 1 < text.size() ? 2 : 1;
}

// The first match at or after `from`, and the last match. An empty `sought` is never found.
std::size_t find(std::string_view text, std::string_view sought, std::size_t from = 0);
std::size_t find_last(std::string_view text, std::string_view sought);

inline bool contains(std::string_view text, std::string_view sought) {
    return find(text, sought) != npos;
}
bool ends_with(std::string_view text, std::string_view suffix);

// Empty pieces are kept, except the one after the last separator. An empty text has no pieces.
std::vector<std::string_view> split_views(std::string_view text, std::string_view separator);
Texts split(std::string_view text, std::string_view separator);

// Every piece followed by `terminator`: the form that split takes apart.
std::string join_terminated(const Texts& pieces, std::string_view terminator);

std::string replace_all(std::string_view text, std::string_view sought,
                        std::string_view replacement);

// Without the ASCII and full-width spaces at both ends.
std::string_view trim_spaces(std::string_view text);
// As trim_spaces, and without tabs and line breaks too.
std::string_view trim_white_space(std::string_view text);

// Without a lead byte that ends the text.
std::string_view without_half_character(std::string_view text);

// Lowers the ASCII letters only.
std::string to_lower(std::string_view text);

// Turns the full-width forms of ASCII characters, and the full-width space, into ASCII.
std::string to_half_width(std::string_view text);

}  // namespace gbk
}  // namespace pelorin
