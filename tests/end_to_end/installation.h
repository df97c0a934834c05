// The real library in a stand-in host, installed afresh for every test.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "standin/host.h"
#include "standin/private_desktop.h"
#include "support/files.h"
#include "support/gbk.h"
#include "tests/eventually.h"

namespace standin {

using pelorin::eventually;
using pelorin::Texts;
using testing::ElementsAre;
using testing::IsEmpty;

// Lines that arrive from any thread.
class Journal {
public:
    void add(std::string line) {
        const std::scoped_lock lock(mutex_);
        lines_.push_back(std::move(line));
    }
    Texts take() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(lines_, {});
    }
    int count(const std::string& start) {
        const std::scoped_lock lock(mutex_);
        return std::ranges::count_if(lines_,
                                     [&](const auto& line) { return line.starts_with(start); });
    }
    bool gets(const std::string& start, int times = 1) {
        return eventually([&] { return count(start) >= times; });
    }

private:
    pelorin::Mutex mutex_;
    Texts lines_;
};

inline std::string built(const std::string& file) {
    return pelorin::run_directory() + "\\..\\..\\..\\" + file;
}

class Installation : public testing::Test {
protected:
    // The hosts' libraries go beside the plug-in, which is the second place where they are sought.
    Installation() {
        install(built("pelorin.dll"), "pelorin.dll");
        install(built("standin\\Bot.dll"), "Bot.dll");
        install(built("standin\\MyQQApi.DLL"), "MyQQApi.DLL");
        world.groups = {11, 22, 5'000'000'033};
        world.on_call = [this](const std::string& call) { calls.add(call); };
        world.on_send = [this](const std::string& group, const std::string& text) {
            (group == "1" ? replies : sends).add(group == "1" ? text : group + ":" + text);
        };
    }

    void install(const std::string& source, const std::string& name) const {
        EXPECT_TRUE(CopyFileA(source.c_str(), (desktop.path() + "\\" + name).c_str(), FALSE))
            << source;
    }
    void load(Kind kind) { host.emplace(kind, world, desktop.path() + "\\pelorin.dll"); }

    // As the owner, into group 1: on this thread, or through the host's window messages.
    int type(const std::string& text) { return host->message(world.robot, "1", text.c_str()); }
    void post(const std::string& text) {
        host->main_thread.post([this, text] { type(text); });
    }

    PrivateDesktop desktop;
    std::string root = desktop.path() + "\\Pelorin云端";
    Journal calls;
    Journal replies;
    Journal sends;
    World world;
    std::optional<Host> host;
};

class UnderEachHost : public Installation, public testing::WithParamInterface<Kind> {
protected:
    void SetUp() override { load(GetParam()); }

    template <class T>
    T by_host(T xiaolizi, T dr, T myqq) const {
        return std::array{xiaolizi, dr, myqq}[static_cast<std::size_t>(GetParam())];
    }
};

#define UNDER_EACH_HOST(Suite)                                          \
    INSTANTIATE_TEST_SUITE_P(Host, Suite, testing::ValuesIn(all_kinds), \
                             [](const auto& kind) { return name_of(kind.param); })

}  // namespace standin
