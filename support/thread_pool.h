// A thread pool whose queue is an I/O completion port. Core workers wait on the port for ever; a
// manager thread adds extra workers while there is a backlog, and those end when they are idle.
//
// Every method may be called from any thread. Copies share one pool, and the last one stops it.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>

namespace pelorin {

class ThreadPool {
public:
    using Argument = std::intptr_t;
    using Task = void (*)(Argument, Argument);
    using TaskRunner = void (*)(Task, Argument, Argument);
    // Only the result of the pool-started hook counts: one that is not 0 vetoes the start.
    using Hook = int (*)(Argument);
    // Whether a wait dispatches window messages. Left out, it does so on a GUI thread.
    using Pump = std::optional<bool>;

    enum class State { stopped, running, starting, stopping };
    // What becomes of the queued tasks, and whether stop waits. A running task is never cut short.
    enum class StopMode { drop_and_wait, run_and_wait, drop, run };

    ThreadPool();

    // False unless the pool was stopped. Values out of range are moved into it.
    bool create(int core = 5, int maximum = 0, int idle_ms = 10'000, bool with_idle_event = true,
                bool with_pause_gate = true, int stack_size = 0, Pump pump = {});
    // True for a stopped pool too; false while it is starting or stopping.
    // A worker of this pool cannot wait for itself, so there it never waits.
    bool stop(StopMode mode = StopMode::drop_and_wait, Pump pump = {});

    bool post(Task task, Argument first = 0, Argument second = 0);

    // These need the pause gate.
    bool pause();
    bool resume();
    bool wait_resumed(DWORD timeout_ms = INFINITE) const;

    // These need the idle event, which is set after every task.
    bool wait_idle(DWORD timeout_ms = INFINITE, Pump pump = {}) const;
    bool signal_idle();

    State state() const;
    int thread_count() const;
    int max_threads() const;
    int busy_count() const;
    int queued_count() const;
    int idle_threads() const;
    bool is_idle() const;
    // The threads that no task claims, of those that exist and of those that may. False for none.
    bool free_threads(int& count) const;
    bool spare_capacity(int& count) const;

    // Refused unless the pool is running.
    bool set_max_threads(int maximum);
    bool set_idle_timeout(int idle_ms);
    bool set_stack_size(int bytes);

    // What is left out stays as it is.
    void set_thread_callbacks(std::optional<Hook> thread_start = {},
                              std::optional<Hook> thread_end = {},
                              std::optional<TaskRunner> runner = {},
                              std::optional<Argument> start_argument = {},
                              std::optional<Argument> end_argument = {});
    void set_pool_callbacks(std::optional<Hook> pool_started = {},
                            std::optional<Hook> pool_stopped = {},
                            std::optional<Argument> started_argument = {},
                            std::optional<Argument> stopped_argument = {});

private:
    struct Shared;

    // Counts the copies only. The pool's threads keep the same state alive on a count of their own.
    std::shared_ptr<Shared> shared_;
};

}  // namespace pelorin
