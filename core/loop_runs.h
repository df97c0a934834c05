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
    // way here. The run itself finds out whether another copy of the plug-in has one, and then
    // whether the loop is due.
    void post_runs(const Post& post);

    // For the runs that a stopped pool has dropped. Those under way go on, and still count.
    void forget_queued_runs();

private:
    struct Run {
        std::string id() const { return loop.id_of(keys::loop_state); }
        const char* time_key() const {
            return is_main_loop ? keys::main_loop_time : keys::set_loop_time;
        }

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

    // These give the report, which is empty where there is nothing to tell.
    std::string run_main_loop(const Run& run);
    std::string run_group_set_loop(const Run& run);
    std::string walk_loop(const Run& run, const std::function<Texts()>& groups,
                          const std::string& headline);

    void run_if_due(const Run& run);
    bool is_due(const Run& run);
    void record_time(const Run& run);

    Services& services_;
    Mutex mutex_;
    std::map<Ticket, Run> runs_;
    // When a loop last ran, for those whose file would not take it.
    std::map<std::string, std::chrono::local_seconds> unwritten_times_;
    std::uintptr_t tickets_issued_ = 0;
};

}  // namespace pelorin
