// The on/off key of a send or a loop, together with the run that obeys it.
// A run that was stopped stays stopped, even if the key is on again by the time it next looks.
#pragma once

#include <chrono>

#include "core/services.h"

namespace pelorin {

class TaskSwitch {
public:
    TaskSwitch(Services& services, Section section, const char* key);

    bool is_on() const { return section_.read(key_) == state_on; }

    enum class IfOn { refuse, run_alongside };

    // Writes `with`, then turns the key on, and makes this object a run. A refusal is `unchanged`.
    Outcome turn_on(Section::Values with = {}, IfOn if_on = IfOn::refuse);
    // Stops every run, turns the key off, then writes `with`. Unchanged if it was off.
    Outcome turn_off(Section::Values with = {});

    // Makes this object one more run of a key that somebody else has turned on.
    void join();

    // For the run: whether to go on to the next group.
    bool keeps_running() const;
    // A wait that is cut short stops the run, which would otherwise go on with no delay at all.
    void pause(std::chrono::milliseconds time);
    // Turns the key off, unless another run has it by now.
    void finish();

private:
    Services& services_;
    Section section_;
    const char* key_;
    std::string id_;
    LiveTasks::Ticket run_;
    bool interrupted_ = false;
};

}  // namespace pelorin
