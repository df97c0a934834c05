#include "support/thread_pool.h"

#include <algorithm>
#include <set>

#include "support/event_object.h"
#include "support/handle.h"
#include "support/mutex.h"
#include "support/thread.h"
#include "support/wait.h"

namespace pelorin {
namespace {

using State = ThreadPool::State;
using StopMode = ThreadPool::StopMode;

constexpr int min_idle_ms = 100;
constexpr int min_stack_size = 8192;
constexpr int max_failures_in_a_row = 5;
constexpr std::intptr_t quit_marker = -2;

int rounded_stack_size(int bytes, int step) {
    return bytes == 0 ? 0 : std::max(bytes - bytes % step, min_stack_size);
}

bool is_gui_thread() { return IsGUIThread(FALSE) == TRUE; }

bool wait_for(const EventObject& event, DWORD timeout_ms, ThreadPool::Pump pump) {
    if (event.is_open() && pump.value_or(is_gui_thread())) {
        const WaitEnd end = wait_pumping_for(event.handle(), timeout_ms);
        if (end != WaitEnd::interrupted) return end == WaitEnd::signalled;
    }
    return event.wait(timeout_ms);
}

struct BoundHook {
    void update(std::optional<ThreadPool::Hook> new_hook,
                std::optional<ThreadPool::Argument> value) {
        hook = new_hook.value_or(hook);
        argument = value.value_or(argument);
    }
    int operator()() const { return hook ? hook(argument) : 0; }

    ThreadPool::Hook hook = nullptr;
    ThreadPool::Argument argument = 0;
};

// The handles of one run from create to stop. Whoever uses one holds them all, so none is closed
// under a thread.
struct Handles {
    bool open(bool with_idle_event, bool with_pause_gate) {
        port.reset(CreateIoCompletionPort(INVALID_HANDLE_VALUE, nullptr, 0, 0));
        return port && wake_manager.create() && ended.create(true) &&
               (!with_idle_event || idle.create()) && (!with_pause_gate || gate.create(true, true));
    }

    Handle port;
    EventObject wake_manager;
    EventObject ended;
    EventObject idle;
    EventObject gate;
};

}  // namespace

// No task, hook or wait runs under the mutex, and no thread is started under it.
struct ThreadPool::Shared : std::enable_shared_from_this<Shared> {
    template <class Field>
    Field read(const Field& field) {
        const std::scoped_lock lock(mutex);
        return field;
    }

    template <class Action>
    bool if_running(Action action) {
        const std::scoped_lock lock(mutex);
        return state == State::running && action();
    }

    EventObject event_if_running(EventObject Handles::*event) {
        const std::scoped_lock lock(mutex);
        return state == State::running ? (*handles).*event : EventObject();
    }

    bool needs_worker() const {
        return state == State::running && workers < maximum && busy + queued > workers;
    }

    void wake_manager_if_needed() const {
        if (needs_worker()) handles->wake_manager.set();
    }

    // A worker is counted before it exists, so that a stop posts a quit packet for it as well.
    bool add_worker(const std::shared_ptr<Handles>& run, bool extra) {
        {
            const std::scoped_lock lock(mutex);
            if (extra && !needs_worker()) return true;
            ++workers;
        }
        const auto body = [self = shared_from_this(), run, extra] {
            self->worker_main(*run, extra);
        };
        if (start_thread(body, static_cast<std::size_t>(read(stack_size)))) return true;
        const std::scoped_lock lock(mutex);
        --workers;
        return false;
    }

    bool add_manager(const std::shared_ptr<Handles>& run) {
        const bool started =
            start_thread([self = shared_from_this(), run] { self->manager_main(run); });
        const std::scoped_lock lock(mutex);
        return has_manager = started;
    }

    bool run_next_task(const Handles& run, bool extra) {
        DWORD first = 0;
        ULONG_PTR second = 0;
        OVERLAPPED* address = nullptr;
        const DWORD timeout = extra ? static_cast<DWORD>(read(idle_ms)) : INFINITE;
        const bool taken =
            GetQueuedCompletionStatus(run.port.get(), &first, &second, &address, timeout);
        run.gate.wait();

        std::unique_lock lock(mutex);
        if (!taken || !accepting || reinterpret_cast<std::intptr_t>(address) == quit_marker) {
            return false;
        }
        ++busy;
        --queued;
        const TaskRunner run_task =
            runner ? runner : [](Task task, Argument a, Argument b) { task(a, b); };
        lock.unlock();
        run_task(reinterpret_cast<Task>(address), static_cast<Argument>(first),
                 static_cast<Argument>(second));
        lock.lock();
        --busy;
        run.idle.set();
        return !extra || busy < maximum;
    }

    void worker_main(const Handles& run, bool extra) {
        std::unique_lock lock(mutex);
        worker_ids.insert(GetCurrentThreadId());
        lock.unlock();

        read(thread_start)();
        while (run_next_task(run, extra)) continue;
        read(thread_end)();

        lock.lock();
        worker_ids.erase(GetCurrentThreadId());
        --workers;
        wake_manager_if_needed();  // A task may have come just as this worker timed out.
        leave(std::move(lock));
    }

    void manager_main(const std::shared_ptr<Handles>& run) {
        int failures = 0;
        while (run->wake_manager.wait() && read(state) != State::stopping) {
            run->gate.wait();
            while (if_running([&] { return needs_worker(); })) {
                failures = add_worker(run, true) ? 0 : failures + 1;
                if (failures < max_failures_in_a_row) continue;
                failures = 0;
                const std::scoped_lock lock(mutex);
                maximum = workers;
            }
        }
        std::unique_lock lock(mutex);
        has_manager = false;
        leave(std::move(lock));
    }

    // The last thread to end completes the stop, or hands that to the stop that waits for it.
    void leave(std::unique_lock<Mutex> lock) {
        if (workers > 0 || has_manager) return;
        const std::shared_ptr<Handles> run = std::move(handles);
        queued = 0;
        const bool awaited = stop_is_waiting;
        lock.unlock();
        if (awaited) {
            run->ended.set();
        } else {
            complete_stop();
        }
    }

    void complete_stop() {
        if (read(had_workers)) read(pool_stopped)();
        const std::scoped_lock lock(mutex);
        state = State::stopped;
    }

    bool stop(State expected, StopMode mode, Pump pump) {
        std::unique_lock lock(mutex);
        if (state != expected) return state == State::stopped;
        const bool waits = mode != StopMode::drop && mode != StopMode::run &&
                           !worker_ids.contains(GetCurrentThreadId());
        state = State::stopping;
        stop_is_waiting = waits;
        accepting = mode == StopMode::run_and_wait || mode == StopMode::run;
        const std::shared_ptr<Handles> run = handles;
        run->wake_manager.set();
        run->gate.set();
        run->idle.set();
        for (int i = 0; i < workers; ++i) {
            PostQueuedCompletionStatus(run->port.get(), ~DWORD{}, ~ULONG_PTR{},
                                       reinterpret_cast<OVERLAPPED*>(quit_marker));
        }
        lock.unlock();

        if (waits) {
            wait_for(run->ended, INFINITE, pump);
            complete_stop();
        }
        return true;
    }

    void release() {
        stop(State::running, is_gui_thread() ? StopMode::drop : StopMode::drop_and_wait, {});
    }

    Mutex mutex;
    State state = State::stopped;
    std::shared_ptr<Handles> handles;
    bool accepting = false;
    bool stop_is_waiting = false;
    bool has_manager = false;
    bool had_workers = false;  // Without any the pool never started, and its hooks hear nothing.
    std::set<DWORD> worker_ids;
    int workers = 0;
    int busy = 0;
    int queued = 0;

    int core = 0;
    int maximum = 0;
    int idle_ms = 0;
    int stack_size = 0;
    BoundHook pool_started;
    BoundHook pool_stopped;
    BoundHook thread_start;
    BoundHook thread_end;
    TaskRunner runner = nullptr;
};

ThreadPool::ThreadPool() {
    const auto shared = std::make_shared<Shared>();
    shared_ = {shared.get(), [shared](Shared*) { shared->release(); }};
}

bool ThreadPool::create(int core, int maximum, int idle_ms, bool with_idle_event,
                        bool with_pause_gate, int stack_size, Pump pump) {
    Shared& pool = *shared_;
    const auto run = std::make_shared<Handles>();
    core = std::max(core, 1);

    std::unique_lock lock(pool.mutex);
    if (pool.state != State::stopped || !run->open(with_idle_event, with_pause_gate)) return false;
    pool.state = State::starting;
    pool.handles = run;
    pool.accepting = true;
    pool.maximum = std::max(maximum, core);
    pool.idle_ms = std::max(idle_ms, min_idle_ms);
    pool.stack_size = rounded_stack_size(stack_size, 4096);
    lock.unlock();

    if (!pool.add_manager(run)) {
        lock.lock();
        pool.handles.reset();
        pool.state = State::stopped;
        return false;
    }
    for (int i = 0, failures = 0; i < core && failures < max_failures_in_a_row; ++i) {
        failures = pool.add_worker(run, false) ? 0 : failures + 1;
    }
    lock.lock();
    const bool has_workers = pool.had_workers = pool.workers > 0;
    lock.unlock();
    if (!has_workers || pool.read(pool.pool_started)() != 0) {
        pool.stop(State::starting, StopMode::drop_and_wait, pump);
        return false;
    }
    lock.lock();
    pool.core = pool.workers;
    pool.state = State::running;
    return true;
}

bool ThreadPool::stop(StopMode mode, Pump pump) {
    return shared_->stop(State::running, mode, pump);
}

bool ThreadPool::post(Task task, Argument first, Argument second) {
    Shared& pool = *shared_;
    return task && pool.if_running([&] {
        if (!PostQueuedCompletionStatus(pool.handles->port.get(), static_cast<DWORD>(first),
                                        static_cast<ULONG_PTR>(second),
                                        reinterpret_cast<OVERLAPPED*>(task))) {
            return false;
        }
        ++pool.queued;
        pool.wake_manager_if_needed();
        return true;
    });
}

// Under the lock, so that a pause cannot shut the gate again after a stop has opened it.
bool ThreadPool::pause() {
    return shared_->if_running([&] { return shared_->handles->gate.reset(); });
}

bool ThreadPool::resume() { return shared_->event_if_running(&Handles::gate).set(); }

bool ThreadPool::wait_resumed(DWORD timeout_ms) const {
    return shared_->event_if_running(&Handles::gate).wait(timeout_ms);
}

bool ThreadPool::wait_idle(DWORD timeout_ms, Pump pump) const {
    return wait_for(shared_->event_if_running(&Handles::idle), timeout_ms, pump);
}

bool ThreadPool::signal_idle() { return shared_->event_if_running(&Handles::idle).set(); }

State ThreadPool::state() const { return shared_->read(shared_->state); }
int ThreadPool::thread_count() const { return shared_->read(shared_->workers); }
int ThreadPool::max_threads() const { return shared_->read(shared_->maximum); }
int ThreadPool::busy_count() const { return shared_->read(shared_->busy); }
int ThreadPool::queued_count() const { return shared_->read(shared_->queued); }

int ThreadPool::idle_threads() const {
    const std::scoped_lock lock(shared_->mutex);
    return shared_->workers - shared_->busy;
}

bool ThreadPool::is_idle() const {
    const std::scoped_lock lock(shared_->mutex);
    return shared_->queued == 0 && shared_->busy == 0;
}

bool ThreadPool::free_threads(int& count) const {
    const std::scoped_lock lock(shared_->mutex);
    count = std::max(shared_->workers - shared_->busy - shared_->queued, 0);
    return count > 0;
}

bool ThreadPool::spare_capacity(int& count) const {
    const std::scoped_lock lock(shared_->mutex);
    count = std::max(shared_->maximum - shared_->busy - shared_->queued, 0);
    return count > 0;
}

bool ThreadPool::set_max_threads(int maximum) {
    return shared_->if_running([&] {
        shared_->maximum = std::max(maximum, shared_->core);
        shared_->wake_manager_if_needed();
        return true;
    });
}

bool ThreadPool::set_idle_timeout(int idle_ms) {
    return shared_->if_running([&] {
        shared_->idle_ms = std::max(idle_ms, min_idle_ms);
        return true;
    });
}

bool ThreadPool::set_stack_size(int bytes) {
    return shared_->if_running([&] {
        shared_->stack_size = rounded_stack_size(bytes, 8192);
        return true;
    });
}

void ThreadPool::set_thread_callbacks(std::optional<Hook> thread_start,
                                      std::optional<Hook> thread_end,
                                      std::optional<TaskRunner> runner,
                                      std::optional<Argument> start_argument,
                                      std::optional<Argument> end_argument) {
    const std::scoped_lock lock(shared_->mutex);
    shared_->thread_start.update(thread_start, start_argument);
    shared_->thread_end.update(thread_end, end_argument);
    shared_->runner = runner.value_or(shared_->runner);
}

void ThreadPool::set_pool_callbacks(std::optional<Hook> pool_started,
                                    std::optional<Hook> pool_stopped,
                                    std::optional<Argument> started_argument,
                                    std::optional<Argument> stopped_argument) {
    const std::scoped_lock lock(shared_->mutex);
    shared_->pool_started.update(pool_started, started_argument);
    shared_->pool_stopped.update(pool_stopped, stopped_argument);
}

}  // namespace pelorin
