// Regular expressions (ECMAScript syntax) over GBK text, matched by whole characters.
// std::wregex recurses once per character of a match: never give it a pattern from outside.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace pelorin {

// Stands for a double quote in patterns and delimiters.
inline constexpr std::string_view quote_placeholder = "#引号";

class RegexObject {
public:
    // Finds the matches and keeps them. False only for a bad pattern.
    bool execute(std::string_view pattern, std::string_view subject, bool case_sensitive = false,
                 bool multi_line = true, bool global = true, bool with_quote_placeholder = false);

    void no_op() const {}
    const std::string& pattern() const { return pattern_; }

    // The subject with every match replaced; $1, $& and the like are expanded.
    std::string replace(std::string_view replacement) const;

    // Matches and groups count from 1. `position` receives the offset in the subject, in bytes
    // from 0, or -1 when there is no such match or group.
    int match_count() const;
    std::string match_text(int n, int* position = nullptr) const;
    std::string submatch_text(int n, int m, int* position = nullptr) const;
    // The number of groups of the first match.
    int submatch_count() const;

private:
    struct Search;

    std::string group_text(int n, int group, int* position) const;

    std::string pattern_;
    std::shared_ptr<const Search> search_;
};

}  // namespace pelorin
