// Time and waiting, behind an interface so that a test can let half an hour pass at once.
#pragma once

#include <chrono>

#include "support/event_object.h"

namespace pelorin {

class Clock {
public:
    virtual ~Clock() = default;

    virtual std::chrono::local_seconds now() const = 0;
    // Never jumps, whatever is done to the calendar.
    virtual std::chrono::milliseconds uptime() const = 0;

    // Keeps window messages flowing. False when it was cut short: by `cancel`, or because the host
    // is closing.
    virtual bool wait(std::chrono::milliseconds time, const EventObject& cancel) = 0;
    // Lets no message through.
    virtual void sleep(std::chrono::milliseconds time) = 0;
};

class SystemClock final : public Clock {
public:
    std::chrono::local_seconds now() const override;
    std::chrono::milliseconds uptime() const override;
    bool wait(std::chrono::milliseconds time, const EventObject& cancel) override;
    void sleep(std::chrono::milliseconds time) override;
};

}  // namespace pelorin
