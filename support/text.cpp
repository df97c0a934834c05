#include "support/text.h"

#include <algorithm>
#include <unordered_set>

#include "support/regex_object.h"

namespace pelorin {
namespace {

// The form in which a text is searched. It has the text's own length, so offsets carry over.
std::string searchable(std::string_view text, bool ignore_case) {
    return ignore_case ? gbk::to_lower(text) : std::string(text);
}

std::size_t offset_of(int position) {
    return position > 1 ? static_cast<std::size_t>(position - 1) : 0;
}

}  // namespace

std::string text_after_last(std::string_view text, std::string_view delimiter, int start,
                            bool ignore_case) {
    std::string subject = searchable(text, ignore_case);
    const std::string sought = searchable(delimiter, ignore_case);
    if (start > 0) subject = subject.substr(0, offset_of(start) + sought.size());
    const std::size_t at = start < 0
                               ? gbk::find(subject, sought, static_cast<std::size_t>(-(start + 1)))
                               : gbk::find_last(subject, sought);
    return at == gbk::npos ? std::string() : std::string(text.substr(at + sought.size()));
}

std::string text_between(std::string_view text, std::string_view left, std::string_view right,
                         int start, bool ignore_case) {
    const auto delimiter = [&](std::string_view given) {
        return searchable(gbk::replace_all(given, quote_placeholder, "\""), ignore_case);
    };
    const std::string lowered = ignore_case ? gbk::to_lower(text) : std::string();
    const std::string_view subject = ignore_case ? std::string_view(lowered) : text;

    const std::string opening = delimiter(left);
    const std::size_t at = gbk::find(subject, opening, offset_of(start));
    if (at == gbk::npos) return {};
    const std::size_t begin = at + opening.size();
    const std::size_t size = gbk::find(subject.substr(begin), delimiter(right));
    return size == gbk::npos ? std::string() : std::string(text.substr(begin, size));
}

std::string digits_of(std::string_view text) {
    RegexObject regex;
    regex.execute("[0-9]", text);
    std::string digits;
    for (int n = 1; n <= regex.match_count(); ++n) digits += regex.match_text(n);
    return digits;
}

int count_occurrences(std::string_view text, std::string_view sought, bool case_sensitive) {
    const std::string subject = searchable(text, !case_sensitive);
    const std::string needle = searchable(sought, !case_sensitive);
    int count = 0;
    std::string_view rest = subject;
    for (std::size_t at; (at = gbk::find(rest, needle)) != gbk::npos; ++count) {
        rest.remove_prefix(at + needle.size());
    }
    return count;
}

std::string insert_text(std::string_view text, std::string_view piece, int position) {
    const std::size_t offset = std::min(offset_of(position), text.size());
    // A position inside a character moves to that character's start.
    const std::string_view front = gbk::without_half_character(text.substr(0, offset));
    return gbk::to_half_width(front) + gbk::to_half_width(piece) +
           gbk::to_half_width(text.substr(front.size()));
}

std::string dedupe_list(std::string_view text, std::string_view separator,
                        bool split_at_separator) {
    Texts items;
    if (split_at_separator) {
        items = gbk::split(text, separator);
    } else {
        split_characters(text, items);
    }
    std::unordered_set<std::string_view> seen;
    std::string result;
    for (const std::string& item : items) {
        if (!seen.insert(item).second) continue;
        if (seen.size() > 1) result += separator;
        result += item;
    }
    return result;
}

int split_characters(std::string_view text, Texts& characters) {
    characters.clear();
    for (std::size_t at = 0; at < text.size(); at += characters.back().size()) {
        const bool line_break = text.substr(at).starts_with(crlf);
        characters.emplace_back(text.substr(at, line_break ? 2 : gbk::char_size(text, at)));
    }
    return static_cast<int>(characters.size());
}

int index_of_text(const Texts& list, std::string_view text) {
    const auto found = std::ranges::find(list, text);
    return found == list.end() ? -1 : found - list.begin() + 1;
}

}  // namespace pelorin
