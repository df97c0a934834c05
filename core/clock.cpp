#include "core/clock.h"

#include "support/wait.h"

namespace pelorin {

using namespace std::chrono;

local_seconds SystemClock::now() const {
    SYSTEMTIME time;
    GetLocalTime(&time);
    return local_days(year(time.wYear) / time.wMonth / time.wDay) + hours(time.wHour) +
           minutes(time.wMinute) + seconds(time.wSecond);
}

milliseconds SystemClock::uptime() const { return milliseconds(GetTickCount64()); }

bool SystemClock::wait(milliseconds time, const EventObject& cancel) {
    return wait_pumping(time.count(), TimeUnit::milliseconds, cancel.handle());
}

void SystemClock::sleep(milliseconds time) { Sleep(static_cast<DWORD>(time.count())); }

}  // namespace pelorin
