#include "support/regex_object.h"

#include <windows.h>

#include <regex>
#include <vector>

#include "support/gbk.h"

namespace pelorin {
namespace {

constexpr UINT gbk_code_page = 936;

// One wide character per GBK character, so that every position maps back to a byte offset.
struct WideText {
    explicit WideText(std::string_view text) {
        for (std::size_t at = 0; at < text.size(); at += gbk::char_size(text, at)) {
            wchar_t unit = static_cast<unsigned char>(text[at]);
            const auto size = static_cast<int>(gbk::char_size(text, at));
            if (unit >= 0x80 && MultiByteToWideChar(gbk_code_page, MB_ERR_INVALID_CHARS, &text[at],
                                                    size, &unit, 1) != 1) {
                unit = 0xFFFD;
            }
            units += unit;
            offsets.push_back(at);
        }
        offsets.push_back(text.size());
    }

    std::wstring units;
    std::vector<std::size_t> offsets;
};

std::string narrow(const std::wstring& wide) {
    std::string text(wide.size() * 2, '\0');
    const int size =
        WideCharToMultiByte(gbk_code_page, 0, wide.data(), static_cast<int>(wide.size()),
                            text.data(), static_cast<int>(text.size()), nullptr, nullptr);
    text.resize(static_cast<std::size_t>(size));
    return text;
}

}  // namespace

struct RegexObject::Search {
    explicit Search(std::string_view text) : subject(text), wide(text) {}

    std::size_t offset(std::wstring::const_iterator at) const {
        return wide.offsets[static_cast<std::size_t>(at - wide.units.begin())];
    }

    std::string subject;
    WideText wide;
    std::vector<std::wsmatch> matches;  // They point into `wide`.
};

bool RegexObject::execute(std::string_view pattern, std::string_view subject, bool case_sensitive,
                          bool multi_line, bool global, bool with_quote_placeholder) {
    pattern_ = with_quote_placeholder ? gbk::replace_all(pattern, quote_placeholder, "\"")
                                      : std::string(pattern);
    search_.reset();

    auto syntax = std::regex_constants::ECMAScript;
    if (!case_sensitive) syntax |= std::regex_constants::icase;
    if (multi_line) syntax |= std::regex_constants::multiline;
    auto search = std::make_shared<Search>(subject);
    try {
        const std::wregex regex(WideText(pattern_).units, syntax);
        const std::wstring& units = search->wide.units;
        for (std::wsregex_iterator at(units.begin(), units.end(), regex), end; at != end; ++at) {
            search->matches.push_back(*at);
            if (!global) break;
        }
    } catch (const std::regex_error&) {
        return false;
    }
    search_ = std::move(search);
    return true;
}

std::string RegexObject::replace(std::string_view replacement) const {
    if (!search_) return {};
    const std::wstring format = WideText(replacement).units;
    std::string result;
    std::size_t copied = 0;
    for (const std::wsmatch& match : search_->matches) {
        result.append(search_->subject, copied, search_->offset(match[0].first) - copied);
        result += narrow(match.format(format));
        copied = search_->offset(match[0].second);
    }
    return result.append(search_->subject, copied);
}

int RegexObject::match_count() const {
    return search_ ? static_cast<int>(search_->matches.size()) : 0;
}

std::string RegexObject::match_text(int n, int* position) const {
    return group_text(n, 0, position);
}

std::string RegexObject::submatch_text(int n, int m, int* position) const {
    return group_text(n, m >= 1 ? m : -1, position);
}

int RegexObject::submatch_count() const {
    return match_count() > 0 ? static_cast<int>(search_->matches.front().size()) - 1 : 0;
}

std::string RegexObject::group_text(int n, int group, int* position) const {
    if (position) *position = -1;
    if (n < 1 || n > match_count() || group < 0) return {};
    const auto& found =
        search_->matches[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(group)];
    if (!found.matched) return {};
    const std::size_t begin = search_->offset(found.first);
    if (position) *position = static_cast<int>(begin);
    return search_->subject.substr(begin, search_->offset(found.second) - begin);
}

}  // namespace pelorin
