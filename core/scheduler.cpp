#include "core/scheduler.h"

#include "support/wait.h"

namespace pelorin {
namespace {

constexpr int core_threads = 5;
constexpr int max_threads = 10;
constexpr DWORD pass_interval_ms = 10'000;

}  // namespace

void Scheduler::start() {
    Shift shift;
    std::unique_lock lock(mutex_);
    if (shift_ || !shift.over.create(true) || !shift.pool.create(core_threads, max_threads)) return;
    const bool posted = shift.pool.post(
        scheduler_task, reinterpret_cast<ThreadPool::Argument>(this), ++shift_number_);
    if (posted) {
        shift_ = shift;
    } else {
        shift.pool.stop(ThreadPool::StopMode::drop);  // The next start tries again.
    }
    lock.unlock();

    services_.routing.log_line("线程池创建成功");
    if (posted) services_.routing.log_line("循环线程投递成功");
}

void Scheduler::stop() {
    const std::scoped_lock lock(mutex_);
    if (!shift_) return;
    shift_->pool.stop(ThreadPool::StopMode::drop);
    shift_->over.set();
    shift_.reset();
    runs_.forget_queued_runs();
}

void Scheduler::scheduler_task(ThreadPool::Argument self, ThreadPool::Argument shift_number) {
    Scheduler& scheduler = *reinterpret_cast<Scheduler*>(self);
    std::unique_lock lock(scheduler.mutex_);
    if (!scheduler.shift_ || scheduler.shift_number_ != shift_number) return;
    Shift shift = *scheduler.shift_;
    lock.unlock();
    scheduler.loop_scheduler(std::move(shift));
}

void Scheduler::loop_scheduler(Shift shift) {
    do {
        runs_.post_runs([&](auto... task) { return shift.pool.post(task...); });
    } while (wait_pumping_for(shift.over.handle(), pass_interval_ms) == WaitEnd::timed_out);
}

}  // namespace pelorin
