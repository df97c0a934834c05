// The features with real settings files, a host that only listens, and a clock that never waits.
#pragma once

#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <utility>

#include "core/intake.h"
#include "standin/private_desktop.h"
#include "support/files.h"
#include "tests/hold_file.h"

namespace pelorin {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class FakeClock final : public Clock {
public:
    // Runs `event` inside the wait that covers that moment, as a host delivers a message.
    void in(std::chrono::milliseconds time, std::function<void()> event) {
        events_.emplace(elapsed + time, std::move(event));
    }

    std::chrono::local_seconds now() const override {
        using namespace std::chrono;
        return local_days(2024y / 8 / 26) + 9h + floor<seconds>(elapsed);
    }
    std::chrono::milliseconds uptime() const override { return elapsed; }
    void sleep(std::chrono::milliseconds time) override { elapsed += time; }
    bool wait(std::chrono::milliseconds time, const EventObject&) override {
        const auto end = elapsed + time;
        while (!events_.empty() && events_.begin()->first <= end) {
            const auto next = events_.extract(events_.begin());
            elapsed = std::max(elapsed, next.key());
            next.mapped()();
        }
        if (!host_is_closing) elapsed = std::max(elapsed, end);
        return !host_is_closing;
    }

    std::chrono::milliseconds elapsed{};
    bool host_is_closing = false;

private:
    std::multimap<std::chrono::milliseconds, std::function<void()>> events_;
};

class FakeRouting final : public Routing {
public:
    void log_line(const std::string&) override {}
    Texts robot_qq_list() override { return robots; }
    Texts group_list(const std::string&) override { return groups; }
    void set_receive_mode(const std::string&, const std::string&, ReceiveMode) override {}
    void answer_invitation(const Invitation&, bool) override {}
    std::string card_message_code(const std::string&) override { return {}; }
    void send_group_message(const std::string&, const std::string& group,
                            const std::string& text) override {
        const std::scoped_lock lock(mutex_);
        (group == "1" ? replies_ : sends_).push_back(group == "1" ? text : group + ":" + text);
    }

    // What went to the owner's group 1, and what went elsewhere, since the last look.
    Texts replies() { return std::exchange(replies_, {}); }
    Texts sends() { return std::exchange(sends_, {}); }

    Texts robots{"10001"};
    Texts groups{"11", "22", "33"};

private:
    Mutex mutex_;
    Texts replies_;
    Texts sends_;
};

class Rig : public testing::Test {
protected:
    static constexpr char save_failed[] = "操作失败，设置保存失败";
    static constexpr char read_failed[] = "操作失败，设置读取失败";
    static constexpr char too_long[] = "操作失败，内容过长，无法保存";

    struct Exchange {
        std::string command;
        std::string reply;
    };

    void type(const std::string& text, const std::string& robot = "10001") {
        on_owner_message(services, robot, "1", text);
    }
    void type_in(std::chrono::milliseconds time, const std::string& text) {
        clock.in(time, [this, text] { type(text); });
    }

    // Types each command and expects its one reply, or none for an empty one.
    void converse(std::initializer_list<Exchange> exchanges) {
        host.replies();
        for (const auto& [command, reply] : exchanges) {
            type(command);
            EXPECT_EQ(host.replies(), reply.empty() ? Texts() : Texts{reply})
                << command.substr(0, 60);
        }
    }

    std::string path_of(const std::string& file) const { return root + "\\10001\\" + file; }

    // As an earlier version, or the owner by hand, would have left it.
    void write_file(const std::string& file, const std::string& text) const {
        ensure_folder(root);
        settings.ensure_robot_directory();
        std::ofstream(path_of(file), std::ios::binary) << text;
    }
    std::string read_file(const std::string& file) const {
        std::ifstream stream(path_of(file), std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    standin::TemporaryFolder desktop;
    std::string root = desktop.path() + "\\Pelorin云端";
    RobotSettings settings{root, "10001"};
    FakeClock clock;
    FakeRouting host;
    Services services{host, clock, [this] { return root; }};
};

}  // namespace pelorin
