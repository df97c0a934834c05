// The thread pool and the scheduler on it, which looks at the loops every ten seconds for as long
// as the plug-in is enabled.
#pragma once

#include <optional>

#include "core/loop_runs.h"
#include "support/event_object.h"

namespace pelorin {

// Must outlive its threads; in the library it does, because they keep the library loaded.
class Scheduler {
public:
    explicit Scheduler(Services& services) : services_(services), runs_(services) {}

    // Both may come in any order and any number of times, and neither waits for a thread.
    void start();
    void stop();

private:
    // From one start to the next stop. Each shift has a pool of its own, because the one before may
    // go on stopping for as long as a loop run lasts.
    struct Shift {
        ThreadPool pool;
        EventObject over;
    };

    static void scheduler_task(ThreadPool::Argument self, ThreadPool::Argument shift_number);
    void loop_scheduler(Shift shift);

    Services& services_;
    LoopRuns runs_;
    Mutex mutex_;
    std::optional<Shift> shift_;
    ThreadPool::Argument shift_number_ = 0;
};

}  // namespace pelorin
