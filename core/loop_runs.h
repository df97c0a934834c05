// The runs of the loops: which are to be posted, and what one does on its worker.
#pragma once

#include <functional>
#include <map>

#include "core/services.h"
#include "support/thread_pool.h"

namespace pelorin {

class LoopRuns {
public:
    using Post = std::function<bool(ThreadPool::Task, ThreadPool::Argument, ThreadPool::Argument)>;

    explicit LoopRuns(Services& services) : services_(services) {}

    // One pass of the scheduler: posts a run of every loop that is on and has none posted or under
    // way. The run itself finds out whether the loop is due.
    void post_runs(const Post& post);

    // For the runs that a stopped pool has dropped. Those under way go on, and still count.
    void forget_queued_runs();

private:
    struct Run {
        Robot robot;
        Section loop;
        bool is_main_loop;
        bool started = false;
    };
    // A task is given only this number, so a task that is dropped has nothing to release.
    using Ticket = ThreadPool::Argument;

    void post_if_on(const Run& run, const Post& post);
    void perform(Ticket ticket);
    void forget(Ticket ticket);

    Services& services_;
    Mutex mutex_;
    std::map<Ticket, Run> runs_;
    std::uintptr_t tickets_issued_ = 0;
};

}  // namespace pelorin
