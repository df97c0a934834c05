// Errors that the plug-in cannot go on from: they are reported, and the process ends with -1.
#pragma once

#include <exception>
#include <string>

namespace pelorin {

// Returns true when it has made the report, so that the default message box is not shown.
using FatalErrorHandler = bool (*)(int code, const std::string& message);

void set_fatal_error_handler(FatalErrorHandler handler);

[[noreturn]] void fatal_error(int code, const std::string& message) noexcept;

// Runs `body` at a border that no exception may cross: an export, or the top of a thread.
// Failures are return values here, so what is thrown means exhausted memory or a defect.
template <class Body>
auto sealed(Body&& body) noexcept {
    try {
        return body();
    } catch (const std::exception& error) {
        fatal_error(0, error.what());
    } catch (...) {
        fatal_error(0, {});
    }
}

}  // namespace pelorin
