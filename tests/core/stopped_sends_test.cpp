// A stop and a new start within one delay, on two threads as a host would deliver them.

#include <thread>

#include "support/event_object.h"
#include "tests/core/rig.h"

namespace pelorin {
namespace {

struct OneShotSend {
    const char* name;
    Texts first;  // The last of these is the message whose handler sends.
    const char* stop;
    Texts second;
};

class StoppedSends : public Rig, public testing::WithParamInterface<OneShotSend> {
protected:
    // Runs the send, and `meanwhile` in its first delay.
    void send(const Texts& messages, std::function<void()> meanwhile) {
        const auto last = [&] {
            clock.in(1500ms, meanwhile);
            type(messages.back());
        };
        if (messages.size() == 1) return last();
        clock.in(2s, last);
        type(messages.front());
    }
};

TEST_P(StoppedSends, StayStoppedAndLeaveTheirSuccessorRunning) {
    type("批量添加分组一#11#22#33");
    // The two threads take turns, so the clock is never used by both at once.
    EventObject second_is_waiting, first_has_ended;
    second_is_waiting.create();
    first_has_ended.create();
    std::jthread second;
    send(GetParam().first, [&] {
        type(GetParam().stop);
        second = std::jthread([&] {
            send(GetParam().second, [&] {
                second_is_waiting.set();
                first_has_ended.wait();
            });
        });
        second_is_waiting.wait();
    });
    first_has_ended.set();
    second.join();
    EXPECT_THAT(host.sends(), ElementsAre("11:a", "11:b", "22:b", "33:b"));
}

INSTANTIATE_TEST_SUITE_P(
    Every, StoppedSends,
    testing::Values(OneShotSend{"main", {"开始群发a"}, "结束群发", {"开始群发b"}},
                    OneShotSend{"set", {"分组一群发#a"}, "结束分组一群发", {"分组一群发#b"}},
                    OneShotSend{"capture", {"群发一切", "a"}, "结束群发一切", {"群发一切", "b"}}),
    [](const auto& send) { return send.param.name; });

}  // namespace
}  // namespace pelorin
