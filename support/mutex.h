// A non-recursive lock for std::scoped_lock. Unlike MinGW's std::mutex it never allocates and
// holds no kernel handle.
#pragma once

#include <windows.h>

#include <mutex>

namespace pelorin {

class Mutex {
public:
    Mutex() = default;
    Mutex(const Mutex&) = delete;
    Mutex& operator=(const Mutex&) = delete;

    void lock() { AcquireSRWLockExclusive(&lock_); }
    void unlock() { ReleaseSRWLockExclusive(&lock_); }

private:
    SRWLOCK lock_ = SRWLOCK_INIT;
};

}  // namespace pelorin
