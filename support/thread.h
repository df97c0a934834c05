// Keeping the library mapped while a thread is inside it, whenever the host chooses to unload it.
#pragma once

#include <functional>

#include "support/mutex.h"

namespace pelorin {

// Starts a thread that holds a reference to this module and gives it up from outside, so nobody
// has to wait for it. A `stack_size` of 0 is the system's default.
bool start_thread(std::function<void()> body, std::size_t stack_size = 0);

// The same protection for the host's own threads, which a long command holds for minutes.
// Such a thread cannot give up the last reference itself: it still has to return through our
// code. So a thread of ours holds the reference until the last visit has been over for a while.
class ModuleKeeper {
public:
    class Visit {
    public:
        explicit Visit(ModuleKeeper& keeper);
        Visit(const Visit&) = delete;
        Visit& operator=(const Visit&) = delete;
        ~Visit();

    private:
        ModuleKeeper& keeper_;
    };

private:
    void keep();

    Mutex mutex_;
    int visits_ = 0;
    bool visit_ended_lately_ = false;
    bool keeping_ = false;
};

}  // namespace pelorin
