#include "core/capture.h"

#include "core/content.h"
#include "core/group_walk.h"
#include "support/escapes.h"

namespace pelorin {
namespace {

using namespace std::chrono_literals;

constexpr char capture_prompt[] = "请在60秒内发送需要群发的内容";

// A key that is on for one minute, for one message. The key alone opens nothing: it may have been
// left behind by a host that was killed, and the command may be held up long after its minute.
class Window {
public:
    Window(const Robot& robot, Section section, const char* key)
        : robot_(robot),
          services_(robot.services),
          section_(std::move(section)),
          key_(key),
          id_(section_.id_of(key)) {}

    // Takes the place of an earlier window.
    Outcome open() {
        const std::scoped_lock lock(services_.change_mutex);
        if (robot_.is_unloaded()) return Outcome::unchanged;
        services_.live_tasks.end_all(id_);
        const Outcome outcome = section_.write(key_, state_on);
        if (outcome == Outcome::done) ticket_ = services_.live_tasks.begin(id_, length);
        return outcome;
    }

    Outcome close() {
        const std::scoped_lock lock(services_.change_mutex);
        return close_locked();
    }

    // Closes the window. Of all the messages that try, this is done for one. A file that cannot
    // be read closes it too, or the reply that says so could come back and be taken.
    Outcome take() {
        const std::scoped_lock lock(services_.change_mutex);
        if (!services_.live_tasks.any(id_)) return Outcome::unchanged;
        const auto state = section_.read(key_);
        if (!state) {
            services_.live_tasks.end_all(id_);
            return Outcome::read_failed;
        }
        if (*state != state_on) return Outcome::unchanged;
        close_locked();
        return Outcome::done;
    }

    void wait_out() {
        robot_.wait(length);
        ticket_.reset();
        tidy();
    }

    // Deletes the file, unless a later window or a send still goes by it.
    void tidy() {
        const std::scoped_lock lock(services_.change_mutex);
        const LiveTasks& live = services_.live_tasks;
        if (!live.any(id_) && !live.any(section_.id_of(keys::send_state))) section_.delete_file();
    }

private:
    static constexpr auto length = 1min;

    Outcome close_locked() {
        services_.live_tasks.end_all(id_);
        return section_.write(key_, state_off);
    }

    const Robot& robot_;
    Services& services_;
    Section section_;
    const char* key_;
    std::string id_;
    LiveTasks::Ticket ticket_;
};

Window code_window(const Robot& robot) {
    return {robot, robot.settings.code_text(), keys::code_window};
}

Window capture_window(const Robot& robot) {
    return {robot, robot.settings.capture(), keys::capture_window};
}

TaskSwitch capture_send(const Robot& robot) {
    return {robot, robot.settings.capture(), keys::send_state};
}

// A captured message is no list of alternatives: it goes out whole, "#" and all, unless the piece
// that is picked from it is a media code.
std::string text_to_send(const Robot& robot, const std::string& message) {
    Texts pieces = gbk::split(message, "#");
    std::erase(pieces, "");
    if (const std::string piece = pick_at_random(pieces); is_media_code(piece)) {
        return normalise_message_text(piece);
    }
    const bool is_card = message.starts_with(R"({"app":)") && !gbk::contains(message, "#");
    const std::string code =
        is_card && !robot.is_unloaded() ? robot.services.routing.card_message_code(message) : "";
    return code.empty() ? message : code;
}

void mass_send_everything(Command& command, TaskSwitch& task) {
    const Robot& robot = command.robot;
    task.pause(task_lead_in);
    command.message = text_to_send(robot, command.message);
    const WalkEnd end = walk_groups(robot, robot.group_list(), task, WhiteList::applies,
                                    [&] { return command.message; });
    task.finish();
    command.reply(end.report("执行完毕，", "个"));
}

}  // namespace

void open_code_window(const Command& command) {
    Window window = code_window(command.robot);
    if (command.report(window.open(), "请在60秒内发送需要取码的内容")) window.wait_out();
}

void answer_media_code(const Command& command) {
    Window window = code_window(command.robot);
    if (!command.report(window.take(), {})) return;
    window.tidy();
    command.reply(code_text(command.message));
}

void open_capture_window(const Command& command) {
    Window window = capture_window(command.robot);
    // The window stays shut for a moment, so that what the robot has just said can go by.
    // Shutting it first also shows whether the file can be written at all.
    if (!command.report(window.close(), capture_prompt)) return;
    command.robot.services.clock.sleep(1s);
    if (command.report(window.open(), {})) window.wait_out();
}

void stop_capture_send(const Command& command) {
    Outcome outcome = capture_send(command.robot).turn_off();
    if (outcome == Outcome::unchanged) {
        outcome = command.robot.settings.capture().write(keys::send_state, state_off);
    }
    command.report(outcome, "已收到结束指令，即将开始结束任务");
}

void capture_if_asked(Command& command) {
    // The prompt is a message of the robot's too, and a host may hand it back at any time.
    if (gbk::trim_white_space(command.message) == capture_prompt) return;
    Window window = capture_window(command.robot);
    if (!command.report(window.take(), {})) return;
    TaskSwitch task = capture_send(command.robot);
    if (command.report(task.turn_on({}, TaskSwitch::IfOn::run_alongside), {})) {
        mass_send_everything(command, task);
    }
    window.tidy();
}

}  // namespace pelorin
