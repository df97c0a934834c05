// One message that the owner typed, and the way to answer it.
#pragma once

#include <string>
#include <string_view>

#include "core/services.h"

namespace pelorin {

struct Command {
    // The text after the last occurrence of `word`.
    std::string after(std::string_view word) const;

    // Into the group where the command was typed.
    void reply(const std::string& text) const { robot.send(group, text); }

    // Replies with the text for the outcome of a change; an empty one means silence.
    // True when the change was made.
    bool report(Outcome outcome, const std::string& done, const std::string& unchanged = {}) const;

    Robot robot;
    std::string group;
    std::string message;
};

}  // namespace pelorin
