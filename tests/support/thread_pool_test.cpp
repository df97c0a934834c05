#include "support/thread_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "support/event_object.h"
#include "tests/eventually.h"

namespace pelorin {
namespace {

using State = ThreadPool::State;
using StopMode = ThreadPool::StopMode;
using Argument = ThreadPool::Argument;

// Tasks that add up their second argument, and wait at a barrier first.
struct Work {
    Work() { barrier.create(true); }

    bool post_to(ThreadPool& pool, int amount = 1) { return pool.post(run, address(), amount); }
    Argument address() { return reinterpret_cast<Argument>(this); }

    static void run(Argument self, Argument amount) {
        auto& work = *reinterpret_cast<Work*>(self);
        work.barrier.wait();
        work.sum += amount;
    }
    static int count(Argument self) {
        ++reinterpret_cast<Work*>(self)->sum;
        return 0;
    }

    EventObject barrier;
    std::atomic<int> sum = 0;
};

bool stops(const ThreadPool& pool) {
    return eventually([&] { return pool.state() == State::stopped; });
}

TEST(ThreadPool, RefusesWhatItsStateForbids) {
    Work work;
    ThreadPool pool;
    EXPECT_FALSE(work.post_to(pool) || pool.pause() || pool.wait_idle(0) ||
                 pool.set_max_threads(3));
    EXPECT_TRUE(pool.stop());
    ASSERT_TRUE(pool.create(0, -4));
    EXPECT_FALSE(pool.create(3));
    EXPECT_EQ(std::pair(pool.thread_count(), pool.max_threads()), std::pair(1, 1));
    EXPECT_TRUE(pool.stop(static_cast<StopMode>(7)));
    EXPECT_EQ(pool.state(), State::stopped);
}

TEST(ThreadPool, GrowsToItsMaximumAndShrinksToItsCore) {
    Work work;
    ThreadPool pool;
    ASSERT_TRUE(pool.create(2, 4, 0));
    for (int i = 0; i < 6; ++i) work.post_to(pool, -2);
    ASSERT_TRUE(eventually([&] { return pool.busy_count() == 4; }));
    int count = -1;
    EXPECT_EQ(pool.queued_count(), 2);
    EXPECT_FALSE(pool.spare_capacity(count));
    EXPECT_EQ(count, 0);
    pool.set_max_threads(5);
    EXPECT_TRUE(eventually([&] { return pool.busy_count() == 5; }));

    work.barrier.set();
    EXPECT_TRUE(eventually([&] { return pool.is_idle() && pool.thread_count() == 2; }));
    EXPECT_EQ(work.sum, -12);
    EXPECT_TRUE(pool.free_threads(count));
    EXPECT_EQ(count, 2);
}

TEST(ThreadPool, EachStopModeRunsOrDropsTheQueue) {
    const struct {
        StopMode mode;
        bool waits;
        int tasks_run;
    } cases[] = {{StopMode::drop_and_wait, true, 1},
                 {StopMode::run_and_wait, true, 3},
                 {StopMode::drop, false, 1},
                 {StopMode::run, false, 3}};
    ThreadPool pool;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Work work;
        ASSERT_TRUE(pool.create(1));
        for (int i = 0; i < 3; ++i) work.post_to(pool);
        ASSERT_TRUE(eventually([&] { return pool.busy_count() == 1; }));
        std::jthread stopper([&] {
            EXPECT_TRUE(pool.stop(c.mode));
            EXPECT_EQ(pool.state(), c.waits ? State::stopped : State::stopping);
        });
        if (!c.waits) stopper.join();
        EXPECT_TRUE(eventually([&] { return pool.state() == State::stopping; }));
        EXPECT_FALSE(pool.stop() || pool.create() || work.post_to(pool));
        work.barrier.set();
        ASSERT_TRUE(stops(pool));
        EXPECT_EQ(work.sum, c.tasks_run);
    }
}

TEST(ThreadPool, APauseHoldsTasksBack) {
    Work work;
    work.barrier.set();
    ThreadPool pool;
    pool.create(1);
    ASSERT_TRUE(pool.pause());
    work.post_to(pool);
    EXPECT_FALSE(pool.wait_resumed(0) || pool.wait_idle(100, true));
    EXPECT_EQ(work.sum, 0);
    pool.resume();
    EXPECT_TRUE(pool.wait_idle());
    EXPECT_EQ(work.sum, 1);
    pool.pause();
    EXPECT_TRUE(pool.stop());
}

TEST(ThreadPool, CallsItsHooksAndObeysAVeto) {
    Work work, threads, stopped;
    work.barrier.set();
    ThreadPool pool;
    pool.set_thread_callbacks(
        Work::count, Work::count,
        [](ThreadPool::Task task, Argument a, Argument b) { task(a, b * 10); }, threads.address(),
        threads.address());
    pool.set_pool_callbacks({}, Work::count, {}, stopped.address());
    pool.create(2);
    work.post_to(pool);
    pool.stop(StopMode::run_and_wait);
    EXPECT_EQ(std::tuple(work.sum.load(), threads.sum.load(), stopped.sum.load()),
              std::tuple(10, 4, 1));

    pool.set_pool_callbacks([](Argument) { return 1; });
    EXPECT_FALSE(pool.create());
    EXPECT_EQ(pool.state(), State::stopped);
    EXPECT_EQ(stopped.sum, 2);
}

TEST(ThreadPool, APoolThatGotNoWorkerNeverStartedAndSoNeverStops) {
    Work stopped;
    ThreadPool pool;
    pool.set_pool_callbacks({}, Work::count, {}, stopped.address());
    const int stack_beyond_the_address_space = INT32_MAX;
    EXPECT_FALSE(pool.create(1, 1, 100, true, true, stack_beyond_the_address_space));
    EXPECT_EQ(pool.state(), State::stopped);
    EXPECT_EQ(stopped.sum, 0);
}

TEST(ThreadPool, OutlivesItsLastCopyWhileAWorkerRuns) {
    Work work, stopped;
    {
        ThreadPool pool;
        pool.set_pool_callbacks({}, Work::count, {}, stopped.address());
        ThreadPool(pool).create(1);
        ASSERT_TRUE(work.post_to(pool));
        ASSERT_TRUE(eventually([&] { return pool.busy_count() == 1; }));
        pool.stop(StopMode::drop);
    }
    work.barrier.set();
    EXPECT_TRUE(eventually([&] { return stopped.sum == 1; }));
    EXPECT_EQ(work.sum, 1);
}

TEST(ThreadPool, PostsThatRaceAStopAreRunOrRefused) {
    ThreadPool pool;
    for (int round = 0; round < 20; ++round) {
        Work work;
        work.barrier.set();
        ASSERT_TRUE(pool.create(1, 3));
        int accepted = 0;
        std::jthread poster([&] {
            while (accepted < 2000 && work.post_to(pool)) ++accepted;
        });
        ASSERT_TRUE(pool.wait_idle());
        pool.stop(round % 2 ? StopMode::run : StopMode::run_and_wait);
        poster.join();
        ASSERT_TRUE(stops(pool));
        EXPECT_EQ(work.sum, accepted);
    }
}

}  // namespace
}  // namespace pelorin
