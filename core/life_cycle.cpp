#include "core/life_cycle.h"

#include <ole2.h>

#include <utility>

#include "support/fatal_error.h"
#include "support/files.h"
#include "support/product.h"

namespace pelorin {
namespace {

// A plain pointer, so that nothing is destroyed behind our back when the process ends: by then the
// other threads have been killed wherever they were.
Plugin* the_plugin = nullptr;

bool on_runtime_error(int code, const std::string& message) {
    const std::string plugin_name = product_name;
    const std::string text = "插件[" + plugin_name + "]C++运行时发生类型错误\r\n\r\n错误代码：" +
                             std::to_string(code) + "\r\n错误信息：\r\n" + message;
    MessageBoxA(nullptr, text.c_str(), ("插件运行出错：" + plugin_name).c_str(),
                MB_ICONEXCLAMATION | MB_TASKMODAL);
    return true;
}

bool runtime_error_callback(int, const std::string& message) {
    plugin().routing.log_line("C++插件发生类型异常.异常信息:" + message);
    return true;
}

}  // namespace

void Plugin::greet(HostKind host) {
    // OLE must not be started or ended under the loader lock, so it goes with the host's first and
    // last calls, which come on the loading thread too.
    if (ole_thread_ == 0 && SUCCEEDED(OleInitialize(nullptr))) ole_thread_ = GetCurrentThreadId();

    if (host == HostKind::xiaolizi) set_fatal_error_handler(on_runtime_error);
    if (host == HostKind::myqq) set_fatal_error_handler(runtime_error_callback);
    routing.host_kind = host;
}

void Plugin::start_plugin() {
    ensure_folder(services.settings_root());
    scheduler_.start();
}

void Plugin::take_leave() {
    stop_plugin();
    services.unload();
    DWORD this_thread = GetCurrentThreadId();
    if (ole_thread_.compare_exchange_strong(this_thread, 0)) OleUninitialize();
}

void Plugin::show_usage_hint() {
    const ModuleKeeper::Visit visit(keeper);
    MessageBoxA(nullptr, "任意群内发送 菜单 即可", "信息：", MB_OK | MB_TASKMODAL);
}

const char* Plugin::keep_result(TextExport slot, std::string text) {
    const std::scoped_lock lock(results_mutex_);
    return (export_result_texts_[static_cast<std::size_t>(slot)] = std::move(text)).c_str();
}

Plugin& plugin() { return *the_plugin; }

bool program_startup() noexcept {
    try {
        // Without the backslash, C: would mean wherever that drive's current folder is.
        if (const std::string folder = run_directory(); !folder.empty()) {
            SetCurrentDirectoryA((folder + "\\").c_str());
        }
        the_plugin = new Plugin;
        return true;
    } catch (...) {
        return false;
    }
}

// None of our threads is left by now, since each of them keeps the library loaded.
void free_globals() noexcept { delete std::exchange(the_plugin, nullptr); }

}  // namespace pelorin
