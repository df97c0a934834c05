#include "core/content.h"

#include <windows.h>

#include <atomic>
#include <cstdlib>

#include "support/escapes.h"

namespace pelorin {
namespace {

// Whether the profile functions would lose or change the character at `at`. They strip blanks and
// quotes at the ends of a value, and know only the characters of code page 936.
bool is_fragile(std::string_view text, std::size_t at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (!gbk::is_lead_byte(text[at])) {
        const bool outermost = at == 0 || at + 1 == text.size();
        return byte < ' ' || (outermost && (byte == ' ' || byte == '"' || byte == '\''));
    }
    if (byte == 0xFF || at + 1 == text.size()) return true;
    const auto second = static_cast<unsigned char>(text[at + 1]);
    return second < 0x40 || second == 0x7F || second == 0xFF;
}

bool has_fragile_character(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); at += gbk::char_size(text, at)) {
        if (is_fragile(text, at)) return true;
    }
    return false;
}

// For a normalised text, in which only ASCII characters can be fragile.
std::string with_escapes(std::string_view text, std::string_view also_for) {
    std::string escaped;
    for (std::size_t at = 0; at < text.size(); at += gbk::char_size(text, at)) {
        if (is_fragile(text, at) || also_for.find(text[at]) != also_for.npos) {
            escaped += unicode_escape(static_cast<char16_t>(text[at]));
        } else {
            escaped += text.substr(at, gbk::char_size(text, at));
        }
    }
    return escaped;
}

}  // namespace

Content::Content(std::string typed) : typed_(std::move(typed)) {
    for (const std::string_view alternative : gbk::split_views(typed_, "#")) {
        std::string text = normalise_message_text(alternative);
        if (!text.empty()) alternatives_.push_back(std::move(text));
    }
}

std::string Content::pick() const { return pick_at_random(alternatives_); }

std::string Content::lines() const { return gbk::join_terminated(gbk::split(typed_, "#"), crlf); }

std::string Content::storable() const {
    if (!has_fragile_character(typed_)) return typed_;
    std::string stored;
    for (const std::string& text : alternatives_) {
        if (!stored.empty()) stored += '#';
        // Backslashes are left readable, unless one would run together with what follows it.
        const std::string readable = with_escapes(text, "#");
        stored += normalise_message_text(readable) == text ? readable : with_escapes(text, "#\\");
    }
    return stored;
}

std::string pick_at_random(const Texts& texts) {
    if (texts.empty()) return {};
    // The counter keeps two picks within one tick apart.
    static std::atomic<unsigned> counter;
    const unsigned seed = GetTickCount() + counter;
    counter += seed % 256 + 100;
    std::srand(seed);
    return texts[static_cast<std::size_t>(std::rand()) % texts.size()];
}

bool is_media_code(std::string_view text) {
    return text.starts_with(picture_code) || text.starts_with(video_code) ||
           text.starts_with(voice_code);
}

}  // namespace pelorin
