// A Windows event. Copies share it, and the last one to let go closes it.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "support/handle.h"

namespace pelorin {

class EventObject {
public:
    // Both do nothing, and succeed, when the object holds an event already.
    bool create(bool manual_reset = false, bool initially_set = false, const std::string& name = {},
                SECURITY_ATTRIBUTES* security = nullptr);
    bool open(const std::string& name, bool inherit = false, DWORD access = EVENT_ALL_ACCESS);

    bool close();
    bool is_open() const { return handle() != nullptr; }

    HANDLE handle() const { return owner_ ? owner_->get() : nullptr; }
    // Puts `replacement` in place for every copy, and hands the old handle over to the caller.
    HANDLE handle(HANDLE replacement);

    // All are false without an event.
    bool set() const { return is_open() && SetEvent(handle()); }
    bool reset() const { return is_open() && ResetEvent(handle()); }
    bool pulse() const { return is_open() && PulseEvent(handle()); }
    bool wait(DWORD timeout_ms = INFINITE) const;

private:
    bool adopt(HANDLE event);

    std::shared_ptr<Handle> owner_;
};

}  // namespace pelorin
