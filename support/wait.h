// Waits that keep the calling thread's window messages flowing, so that a host can go on working,
// and even call into the plug-in again, while one of its threads waits here.
//
// A WM_QUIT is never swallowed: it ends the wait and is posted again for the host's own loop.
#pragma once

#include <windows.h>

#include <cstdint>

namespace pelorin {

enum class TimeUnit { milliseconds, seconds, minutes, hours };

// Dispatches the messages that are pending. False when the thread has been told to quit.
bool dispatch_pending_messages();

// True when the time has passed; false when the thread has been told to quit or cannot wait, or the
// event `cancel` is set.
bool wait_pumping(std::int64_t value, TimeUnit unit = TimeUnit::milliseconds,
                  HANDLE cancel = nullptr);

enum class WaitEnd { signalled, timed_out, interrupted };

WaitEnd wait_pumping_for(HANDLE object, DWORD timeout_ms = INFINITE, HANDLE cancel = nullptr);

}  // namespace pelorin
