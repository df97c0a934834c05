// The library's global state, all in one object, and the steps of its life.
#pragma once

#include <array>
#include <atomic>
#include <string>

#include "core/host_routing.h"
#include "core/scheduler.h"
#include "core/services.h"
#include "support/thread.h"

namespace pelorin {

// The exports that return a text of their own making.
enum class TextExport { initialise, plugin_message, dr_create, mq_info, count };

class Plugin {
public:
    // Routes every later call to this host, and reports fatal errors in its way.
    void greet(HostKind host);
    void start_plugin();
    void stop_plugin() { scheduler_.stop(); }
    // The host's last call before it unloads the library. Unlike a stop, it ends what is running.
    void take_leave();

    // Returns when the user has closed the box.
    void show_usage_hint();

    // The text stays valid until the same export keeps another, or the library is unloaded.
    const char* keep_result(TextExport slot, std::string text);

    HostRouting routing;
    SystemClock clock;
    Services services{routing, clock, settings_root_on_desktop};
    ModuleKeeper keeper;

private:
    Scheduler scheduler_{services};
    std::atomic<DWORD> ole_thread_ = 0;
    Mutex results_mutex_;
    std::array<std::string, static_cast<std::size_t>(TextExport::count)> export_result_texts_;
};

// Exists from program_startup to free_globals.
Plugin& plugin();

// Both run under the loader lock.
bool program_startup() noexcept;
void free_globals() noexcept;

}  // namespace pelorin
