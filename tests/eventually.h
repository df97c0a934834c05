// Waiting for another thread in a test, without guessing how long it takes.
#pragma once

#include <windows.h>

namespace pelorin {

// False only if the condition is still unmet after a time that no healthy run comes near.
template <class Condition>
bool eventually(Condition condition) {
    for (const ULONGLONG start = GetTickCount64(); GetTickCount64() - start < 40'000; Sleep(5)) {
        if (condition()) return true;
    }
    return false;
}

}  // namespace pelorin
