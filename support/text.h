// The argument parsers of the chat commands, and helpers for lists of texts.
// All are aware of GBK characters; positions count bytes from 1.
#pragma once

#include <string>
#include <string_view>

#include "support/gbk.h"

namespace pelorin {

// The text after the last `delimiter`; empty when there is none. A positive `start` looks
// backwards from that byte; a negative one, -k, takes the first occurrence at or after byte k.
std::string text_after_last(std::string_view text, std::string_view delimiter, int start = 0,
                            bool ignore_case = false);

inline std::string text_after_first(std::string_view text, std::string_view delimiter) {
    return text_after_last(text, delimiter, -1);
}

// The text between the first `left` at or after `start` and the next `right`; empty when either
// is missing. In both delimiters, #引号 stands for a double quote.
std::string text_between(std::string_view text, std::string_view left, std::string_view right,
                         int start = 1, bool ignore_case = false);

// Every ASCII digit of the text, in order.
std::string digits_of(std::string_view text);

// Occurrences that do not overlap.
int count_occurrences(std::string_view text, std::string_view sought, bool case_sensitive = false);

// Positions 0 and 1 are the front. Full-width forms of ASCII characters come out as ASCII.
std::string insert_text(std::string_view text, std::string_view piece, int position);

// The distinct pieces (or, without `split_at_separator`, characters) in the order in which they
// first occur, with the separator between them.
std::string dedupe_list(std::string_view text, std::string_view separator, bool split_at_separator);

// Replaces `characters` and returns their number. CR LF counts as one character.
int split_characters(std::string_view text, Texts& characters);

// The position of the first entry equal to `text`, or -1.
int index_of_text(const Texts& list, std::string_view text);

}  // namespace pelorin
