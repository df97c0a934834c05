#include "support/wait.h"

#include <gtest/gtest.h>

#include "support/event_object.h"

namespace pelorin {
namespace {

TEST(Wait, DispatchesMessagesEvenWhenItIsZero) {
    const HWND window = CreateWindowA("STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, 0, 0, nullptr);
    PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(wait_pumping(0));
    EXPECT_FALSE(IsWindow(window));
}

TEST(Wait, AQuitEndsItAndStaysInTheQueue) {
    // The quit comes from a timer, so it shows too that a huge time does not wrap round to none.
    SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR timer, DWORD) CALLBACK {
        KillTimer(nullptr, timer);
        PostQuitMessage(7);
    });
    EXPECT_FALSE(wait_pumping(INT64_MAX, TimeUnit::hours));
    MSG message;
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(std::pair(message.message, message.wParam), std::pair(UINT{WM_QUIT}, WPARAM{7}));
}

TEST(EventObject, SignalsAndResets) {
    EventObject event;
    EXPECT_FALSE(event.set() || event.reset() || event.pulse() || event.wait(0));
    ASSERT_TRUE(event.create());
    EXPECT_EQ(wait_pumping_for(event.handle(), 20), WaitEnd::timed_out);
    event.set();
    EXPECT_TRUE(event.create(true));
    EXPECT_TRUE(event.wait(0));
    EXPECT_FALSE(event.wait(0));
}

TEST(EventObject, TheLastCopyClosesItUnlessItWasDetached) {
    const std::string name = "pelorin-test-" + std::to_string(GetCurrentProcessId());
    const auto exists = [&] { return EventObject().open(name); };
    EventObject event;
    event.create(false, false, name);
    EventObject copy = event;
    EXPECT_TRUE(event.close() && event.close());
    EXPECT_TRUE(copy.set() && exists());
    copy.close();
    EXPECT_FALSE(exists());

    event.create(false, false, name);
    const Handle detached(event.handle(nullptr));
    EXPECT_FALSE(event.is_open());
    event.close();
    EXPECT_TRUE(exists());
}

}  // namespace
}  // namespace pelorin
