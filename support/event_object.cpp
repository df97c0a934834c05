#include "support/event_object.h"

namespace pelorin {

bool EventObject::create(bool manual_reset, bool initially_set, const std::string& name,
                         SECURITY_ATTRIBUTES* security) {
    return is_open() || adopt(CreateEventA(security, manual_reset, initially_set,
                                           name.empty() ? nullptr : name.c_str()));
}

bool EventObject::open(const std::string& name, bool inherit, DWORD access) {
    return is_open() || adopt(OpenEventA(access, inherit, name.c_str()));
}

bool EventObject::close() {
    owner_.reset();
    return true;
}

HANDLE EventObject::handle(HANDLE replacement) {
    if (!owner_) owner_ = std::make_shared<Handle>();
    const HANDLE old = owner_->release();
    owner_->reset(replacement);
    return old;
}

bool EventObject::wait(DWORD timeout_ms) const {
    return is_open() && WaitForSingleObject(handle(), timeout_ms) == WAIT_OBJECT_0;
}

bool EventObject::adopt(HANDLE event) {
    owner_ = std::make_shared<Handle>(Handle(event));
    return is_open();
}

}  // namespace pelorin
