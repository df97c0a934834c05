// What the owner wants sent: one text, or alternatives separated by "#".
#pragma once

#include <string>
#include <string_view>

#include "support/gbk.h"

namespace pelorin {

class Content {
public:
    explicit Content(std::string typed);

    // True when no alternative leaves anything to send.
    bool empty() const { return alternatives_.empty(); }
    // One alternative at random, normalised for sending; the empty text if there is none.
    std::string pick() const;

    const std::string& typed() const { return typed_; }
    // The alternatives as typed, each followed by CR LF.
    std::string lines() const;
    // A form that survives a settings file, and gives the same alternatives when it is read back.
    std::string storable() const;

private:
    std::string typed_;
    Texts alternatives_;
};

// One of `texts` at random; the empty text if there is none.
std::string pick_at_random(const Texts& texts);

// How a host's codes for a picture, a short video and a voice message begin.
inline constexpr char picture_code[] = "[pic";
inline constexpr char video_code[] = "[litleVideo";
inline constexpr char voice_code[] = "[Audio";

bool is_media_code(std::string_view text);

}  // namespace pelorin
