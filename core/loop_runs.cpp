#include "core/loop_runs.h"

#include "core/content.h"
#include "core/group_list.h"
#include "core/group_sets.h"
#include "core/group_walk.h"
#include "core/time_text.h"

namespace pelorin {
namespace {

// The interval counts from the end of the last run.
bool is_due(const Robot& robot, const Section& loop, const char* time_key) {
    const auto last_run = read_time_text(loop.read(time_key));
    const std::chrono::minutes interval(setting_number(loop.read(keys::loop_interval)));
    return !last_run || interval.count() == 0 || robot.services.clock.now() - *last_run >= interval;
}

// Every group gets a pick of its own, from the content as it is by then.
std::string walk_loop(const Robot& robot, const Section& loop, const Texts& groups,
                      WhiteList white_list) {
    TaskSwitch task(robot.services, loop, keys::loop_state);
    task.join();
    return walk_groups(robot, groups, task, white_list,
                       [&] { return Content(loop.read(keys::loop_content)).pick(); });
}

void conclude(const Robot& robot, const Section& loop, const char* time_key,
              const std::string& report) {
    loop.write(time_key, time_text(robot.services.clock.now()));
    robot.send(loop.read(keys::notice_group), report);
}

void run_main_loop(const Robot& robot, const Section& loop) {
    if (!is_due(robot, loop, keys::main_loop_time)) return;
    const std::string visited =
        walk_loop(robot, loop, robot.services.routing.group_list(robot.qq), WhiteList::applies);
    conclude(robot, loop, keys::main_loop_time,
             "本次循环任务已完成，\r\n执行数量：" + visited + "个群");
}

void run_group_set_loop(const Robot& robot, const Section& set) {
    if (!is_due(robot, set, keys::set_loop_time)) return;
    const GroupList list = StoredGroupList(robot.services, set, keys::set_groups).read();
    if (list.empty()) return robot.send(set.read(keys::notice_group), empty_set_reminder(set));
    const std::string visited = walk_loop(robot, set, list.groups(), WhiteList::is_ignored);
    conclude(robot, set, keys::set_loop_time,
             "本次" + set.name() + "循环任务执行完毕\r\n执行数量：" + visited + "个群");
}

}  // namespace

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
    const std::string id = run.loop.id_of(keys::loop_state);
    std::unique_lock lock(mutex_);
    for (const auto& [ticket, other] : runs_) {
        if (other.loop.id_of(keys::loop_state) == id) return;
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

    // A run that cannot write could not record its time either, and would send again at every pass.
    if (services_.clock.wait(task_lead_in) &&
        run.loop.write(keys::run_state, "真") == Outcome::done) {
        (run.is_main_loop ? run_main_loop : run_group_set_loop)(run.robot, run.loop);
        run.loop.write(keys::run_state, "假");
    }
    forget(ticket);
}

void LoopRuns::forget(Ticket ticket) {
    const std::scoped_lock lock(mutex_);
    runs_.erase(ticket);
}

}  // namespace pelorin
