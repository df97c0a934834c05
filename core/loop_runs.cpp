#include "core/loop_runs.h"

#include <algorithm>

#include "core/content.h"
#include "core/group_list.h"
#include "core/group_sets.h"
#include "core/group_walk.h"
#include "core/time_text.h"
#include "support/claim.h"

namespace pelorin {

void LoopRuns::post_runs(const Post& post) {
    for (const std::string& qq : services_.routing.robot_qq_list()) {
        const Robot robot(services_, qq);
        robot.settings.ensure_robot_directory();
        for (const Section& set : robot.settings.group_sets())
            post_if_on({robot, set, false}, post);
        post_if_on({robot, robot.settings.main_loop(), true}, post);
    }
}

void LoopRuns::forget_queued_runs() {
    const std::scoped_lock lock(mutex_);
    std::erase_if(runs_, [](const auto& entry) { return !entry.second.started; });
}

void LoopRuns::post_if_on(const Run& run, const Post& post) {
    if (run.loop.read(keys::loop_state) != state_on) return;
    const std::string id = run.id();
    std::unique_lock lock(mutex_);
    for (const auto& [ticket, other] : runs_) {
        if (other.id() == id) return;
    }
    const auto ticket = static_cast<Ticket>(++tickets_issued_);
    runs_.emplace(ticket, run);
    lock.unlock();

    const auto task = [](ThreadPool::Argument self, Ticket posted) {
        reinterpret_cast<LoopRuns*>(self)->perform(posted);
    };
    if (!post(task, reinterpret_cast<ThreadPool::Argument>(this), ticket)) forget(ticket);
}

void LoopRuns::perform(Ticket ticket) {
    std::unique_lock lock(mutex_);
    const auto entry = runs_.find(ticket);
    if (entry == runs_.end()) return;
    Run& run = entry->second;
    run.started = true;  // From here on, only this thread removes the entry.
    lock.unlock();

    if (run.robot.wait(task_lead_in)) {
        // The claim lasts until the time is written, so whoever has it next finds the loop not due.
        const Handle claim = try_claim(run.id());
        // A run that cannot write could not record its time either, and others would repeat it.
        if (claim && run.loop.write(keys::run_state, "真") == Outcome::done) {
            run_if_due(run);
            run.loop.write(keys::run_state, "假");
        }
    }
    forget(ticket);
}

void LoopRuns::forget(Ticket ticket) {
    const std::scoped_lock lock(mutex_);
    runs_.erase(ticket);
}

void LoopRuns::run_if_due(const Run& run) {
    // Read ahead, since a failure to read this very file has to be reported there.
    const auto notice_group = run.loop.read(keys::notice_group);
    if (!notice_group || !is_due(run)) return;
    const std::string report = run.is_main_loop ? run_main_loop(run) : run_group_set_loop(run);
    run.robot.send(run.loop.read(keys::notice_group).value_or(*notice_group), report);
}

std::string LoopRuns::run_main_loop(const Run& run) {
    return walk_loop(
        run, [&] { return run.robot.group_list(); }, "本次循环任务已完成，");
}

std::string LoopRuns::run_group_set_loop(const Run& run) {
    const auto list = StoredGroupList(services_, run.loop, keys::set_groups).read();
    if (!list) return read_failed_text;
    if (list->empty()) return empty_set_reminder(run.loop);
    return walk_loop(
        run, [&] { return list->groups(); }, "本次" + run.loop.name() + "循环任务执行完毕");
}

// However the walk ends, it counts as a run.
std::string LoopRuns::walk_loop(const Run& run, const std::function<Texts()>& groups,
                                const std::string& headline) {
    TaskSwitch task(run.robot, run.loop, keys::loop_state);
    const auto on_unload = [this, run] {
        record_time(run);
        run.loop.write(keys::run_state, "假");
    };
    if (!task.join(on_unload)) return {};
    // Every group gets a pick of its own, from the content as it is by then.
    const auto next_text = [&] {
        const auto content = run.loop.read(keys::loop_content);
        return content ? std::optional(Content(*content).pick()) : std::nullopt;
    };
    const WhiteList white_list = run.is_main_loop ? WhiteList::applies : WhiteList::is_ignored;
    const WalkEnd end = walk_groups(run.robot, groups(), task, white_list, next_text);
    record_time(run);
    return end.report(headline);
}

// The interval counts from the end of the last run. Where that cannot be read, the next pass tries
// again.
bool LoopRuns::is_due(const Run& run) {
    const auto time = run.loop.read(run.time_key());
    const auto minutes = run.loop.read(keys::loop_interval);
    if (!time || !minutes) return false;
    auto last_run = read_time_text(*time);
    const std::scoped_lock lock(mutex_);
    if (const auto kept = unwritten_times_.find(run.id()); kept != unwritten_times_.end()) {
        last_run = std::max(last_run.value_or(kept->second), kept->second);
    }
    const std::chrono::minutes interval(setting_number(*minutes));
    return !last_run || interval.count() == 0 || services_.clock.now() - *last_run >= interval;
}

void LoopRuns::record_time(const Run& run) {
    const auto now = services_.clock.now();
    const bool written = run.loop.write(run.time_key(), time_text(now)) == Outcome::done;
    const std::scoped_lock lock(mutex_);
    if (written) {
        unwritten_times_.erase(run.id());
    } else {
        unwritten_times_[run.id()] = now;
    }
}

}  // namespace pelorin
