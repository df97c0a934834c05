#include "support/wait.h"

#include <algorithm>
#include <limits>

#include "support/handle.h"

namespace pelorin {

bool dispatch_pending_messages() {
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return false;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return true;
}

bool wait_pumping(std::int64_t value, TimeUnit unit, HANDLE cancel) {
    constexpr std::int64_t milliseconds_per[] = {1, 1000, 60'000, 3'600'000};
    const std::int64_t ticks_per_unit = milliseconds_per[static_cast<int>(unit)] * 10'000;
    // Half the range, so that the system can still add the present time.
    const std::int64_t longest = std::numeric_limits<std::int64_t>::max() / 2 / ticks_per_unit;

    LARGE_INTEGER due;
    due.QuadPart = -std::clamp<std::int64_t>(value, 0, longest) * ticks_per_unit;
    const Handle timer(CreateWaitableTimerW(nullptr, FALSE, nullptr));
    return timer && SetWaitableTimer(timer.get(), &due, 0, nullptr, nullptr, FALSE) &&
           wait_pumping_for(timer.get(), INFINITE, cancel) == WaitEnd::signalled;
}

WaitEnd wait_pumping_for(HANDLE object, DWORD timeout_ms, HANDLE cancel) {
    const HANDLE objects[] = {object, cancel};
    const ULONGLONG start = GetTickCount64();
    // Messages come first: a stop command must get through even when every wait is zero.
    while (dispatch_pending_messages()) {
        const auto spent =
            static_cast<DWORD>(std::min<ULONGLONG>(GetTickCount64() - start, timeout_ms));
        const DWORD left = timeout_ms == INFINITE ? INFINITE : timeout_ms - spent;
        const DWORD result = MsgWaitForMultipleObjectsEx(cancel ? 2 : 1, objects, left, QS_ALLINPUT,
                                                         MWMO_INPUTAVAILABLE);
        if (result == WAIT_OBJECT_0) return WaitEnd::signalled;
        if (result == WAIT_FAILED || (cancel && result == WAIT_OBJECT_0 + 1)) break;
        if (result == WAIT_TIMEOUT || left == 0) return WaitEnd::timed_out;
    }
    return WaitEnd::interrupted;
}

}  // namespace pelorin
