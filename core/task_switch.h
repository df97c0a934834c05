// The on/off key of a send or a loop, together with the run that obeys it.
// A run that was stopped stays stopped, even if the key is on again by the time it next looks.
#pragma once

#include <chrono>
#include <functional>

#include "core/services.h"

namespace pelorin {

class TaskSwitch {
public:
    enum class State { off, on, unreadable };

    // `robot` must outlive this object.
    TaskSwitch(const Robot& robot, Section section, const char* key);

    // The answer to a start command that is incomplete.
    std::string refusal(const std::string& if_on, const std::string& if_off) const;

    enum class IfOn { refuse, run_alongside };

    // Writes `with`, then turns the key on, and makes this object a run. A refusal is `unchanged`.
    // An unload turns a send's key off, and leaves a loop's on.
    Outcome turn_on(Section::Values with = {}, IfOn if_on = IfOn::refuse);
    // Stops every run, even if the file cannot be read. Then turns the key off and writes `with`.
    // Unchanged if it was off.
    Outcome turn_off(Section::Values with = {});

    // Makes this object one more run of a key that somebody else has turned on, unless the unload
    // has come already.
    bool join(std::function<void()> on_unload);

    // For the run, which goes on to the next group only while this is `on`.
    State run_state() const;
    // A wait that is cut short stops the run, which would otherwise go on with no delay at all.
    void pause(std::chrono::milliseconds time);
    // Turns the key off, unless another run has it by now.
    void finish();

private:
    State key_state() const;

    const Robot& robot_;
    Services& services_;
    Section section_;
    const char* key_;
    std::string id_;
    LiveTasks::Ticket run_;
    bool interrupted_ = false;
};

}  // namespace pelorin
