#include "support/gbk.h"

#include <algorithm>

namespace pelorin::gbk {
namespace {

constexpr std::string_view full_width_space = "　";

// The first character boundary at or after `offset`, walking on from the boundary `known`.
std::size_t boundary_from(std::string_view text, std::size_t known, std::size_t offset) {
    while (known < offset) known += char_size(text, known);
    return known;
}

// As find, for a `from` that is known to be a boundary.
std::size_t find_from_boundary(std::string_view text, std::string_view sought, std::size_t from) {
    if (sought.empty()) return npos;
    for (;;) {
        const std::size_t candidate = text.find(sought, from);
        if (candidate == npos) return npos;
        from = boundary_from(text, from, candidate);
        if (from == candidate) return candidate;
    }
}

std::string_view trim(std::string_view text, std::string_view ascii_blanks) {
    std::size_t begin = npos;
    std::size_t end = 0;
    for (std::size_t at = 0; at < text.size(); at += char_size(text, at)) {
        const std::string_view character = text.substr(at, char_size(text, at));
        if (character == full_width_space || ascii_blanks.find(character[0]) != npos) continue;
        begin = std::min(begin, at);
        end = at + character.size();
    }
    return begin == npos ? std::string_view() : text.substr(begin, end - begin);
}

}  // namespace

std::size_t find(std::string_view text, std::string_view sought, std::size_t from) {
    if (from >= text.size()) return npos;
    return find_from_boundary(text, sought, boundary_from(text, 0, from));
}

std::size_t find_last(std::string_view text, std::string_view sought) {
    std::size_t last = npos;
    for (std::size_t at = find_from_boundary(text, sought, 0); at != npos;
         at = find_from_boundary(text, sought, at + char_size(text, at))) {
        last = at;
    }
    return last;
}

bool ends_with(std::string_view text, std::string_view suffix) {
    if (!text.ends_with(suffix)) return false;
    const std::size_t start = text.size() - suffix.size();
    return boundary_from(text, 0, start) == start;
}

std::vector<std::string_view> split_views(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t begin = 0; begin < text.size();) {
        const std::size_t end = std::min(find_from_boundary(text, separator, begin), text.size());
        pieces.push_back(text.substr(begin, end - begin));
        begin = end + separator.size();
    }
    return pieces;
}

Texts split(std::string_view text, std::string_view separator) {
    const auto views = split_views(text, separator);
    return Texts(views.begin(), views.end());
}

std::string join_terminated(const Texts& pieces, std::string_view terminator) {
    std::string joined;
    for (const std::string& piece : pieces) joined.append(piece).append(terminator);
    return joined;
}

std::string replace_all(std::string_view text, std::string_view sought,
                        std::string_view replacement) {
    std::string result;
    std::size_t begin = 0;
    for (std::size_t at; (at = find_from_boundary(text, sought, begin)) != npos;
         begin = at + sought.size()) {
        result.append(text.substr(begin, at - begin)).append(replacement);
    }
    return result.append(text.substr(begin));
}

std::string_view trim_spaces(std::string_view text) { return trim(text, " "); }

std::string_view trim_white_space(std::string_view text) { return trim(text, " \t\r\n\v\f"); }

std::string_view without_half_character(std::string_view text) {
    if (text.empty() || !is_lead_byte(text.back())) return text;
    const std::size_t last = text.size() - 1;
    return boundary_from(text, 0, last) == last ? text.substr(0, last) : text;
}

std::string to_lower(std::string_view text) {
    std::string result(text);
    for (std::size_t at = 0; at < text.size(); at += char_size(text, at)) {
        if (text[at] >= 'A' && text[at] <= 'Z') result[at] += 'a' - 'A';
    }
    return result;
}

std::string to_half_width(std::string_view text) {
    std::string result;
    for (std::size_t at = 0; at < text.size(); at += char_size(text, at)) {
        const std::string_view character = text.substr(at, char_size(text, at));
        // Row A3 mirrors ASCII, except that ￥ and ￣ stand where $ and ~ would.
        const auto last = static_cast<unsigned char>(character.back());
        const bool mirrored = character.size() == 2 && character[0] == '\xA3' && last >= 0xA1 &&
                              last <= 0xFD && character != "￥";
        if (mirrored) {
            result += static_cast<char>(last - 0x80);
        } else if (character == full_width_space) {
            result += ' ';
        } else if (character == "＄") {
            result += '$';
        } else if (character == "～") {
            result += '~';
        } else {
            result += character;
        }
    }
    return result;
}

}  // namespace pelorin::gbk
