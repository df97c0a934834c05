#include "support/fatal_error.h"

#include <windows.h>

#include <atomic>

namespace pelorin {
namespace {

std::atomic<FatalErrorHandler> installed_handler;
std::atomic<DWORD> reporting_thread;

void show_default_report(int code, const std::string& message) {
    std::string text = "运行时出错!\r\n";
    if (code != 0) text += "\r\n错误代码：" + std::to_string(code) + "\r\n";
    if (!message.empty()) text += "\r\n错误信息：" + message + "\r\n";
    MessageBoxA(nullptr, text.c_str(), nullptr, MB_ICONERROR | MB_TASKMODAL);
}

}  // namespace

void set_fatal_error_handler(FatalErrorHandler handler) { installed_handler = handler; }

void fatal_error(int code, const std::string& message) noexcept {
    try {
        // An error inside the handler itself gets the default report.
        const bool is_nested =
            reporting_thread.exchange(GetCurrentThreadId()) == GetCurrentThreadId();
        const FatalErrorHandler handler = is_nested ? nullptr : installed_handler.load();
        if (!handler || !handler(code, message)) show_default_report(code, message);
    } catch (...) {
        // Not even the report could be built; the exit code is all that is left.
    }
    ExitProcess(static_cast<UINT>(-1));
}

}  // namespace pelorin
