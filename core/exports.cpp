// The border to the hosts: each function converts its arguments and calls in, and lets no exception
// out. exports.def gives them the names that the hosts know.

#include <windows.h>

#include "core/events.h"
#include "core/intake.h"
#include "core/life_cycle.h"
#include "core/plugin_info.h"
#include "support/fatal_error.h"

using namespace pelorin;

namespace {

int step(void (Plugin::*action)(), int result = 0) {
    sealed([&] { (plugin().*action)(); });
    return result;
}

template <class Function>
int address_of(Function* function) {
    return reinterpret_cast<int>(function);
}

}  // namespace

extern "C" {

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void* process_is_ending) {
    if (reason == DLL_PROCESS_ATTACH) return program_startup();
    if (reason == DLL_PROCESS_DETACH && !process_is_ending) free_globals();
    return TRUE;
}

// Xiaolizi

int WINAPI xlz_app_start() { return step(&Plugin::start_plugin); }
int WINAPI xlz_app_end() { return step(&Plugin::stop_plugin); }
int WINAPI xlz_app_unload() { return step(&Plugin::take_leave); }
int WINAPI xlz_control_panel() { return step(&Plugin::show_usage_hint); }
int WINAPI xlz_on_private(const void*) { return 0; }
int WINAPI xlz_on_guild_push(const void*) { return 0; }
const char* WINAPI xlz_get_ticket(int, int, const char*) { return ""; }
const char* WINAPI xlz_get_phone_vef_code(int, int, const char*) { return ""; }

int WINAPI xlz_on_group(const XlzGroupMessage* record) {
    if (record) sealed([&] { on_group_message_xlz(plugin().services, plugin().keeper, *record); });
    return 0;
}

int WINAPI xlz_on_event(const XlzEventRecord* record) {
    if (record) sealed([&] { on_event_xlz(plugin(), *record); });
    return 0;
}

const char* WINAPI xlz_on_plugin_message(const XlzPluginMessage* record) {
    const Text text = record ? record->texts[3] : nullptr;
    return sealed(
        [&] { return plugin().keep_result(TextExport::plugin_message, text.or_empty()); });
}

const char* WINAPI xlz_initialise(const char* function_list, const char* key) {
    return sealed([&] {
        plugin().routing.xlz_api_object.set_key_and_api(Text(key).or_empty(),
                                                        Text(function_list).or_empty());
        plugin().greet(HostKind::xiaolizi);
        const XlzCallbacks callbacks = {
            .enable = address_of(xlz_app_start),
            .disable = address_of(xlz_app_end),
            .unload = address_of(xlz_app_unload),
            .settings = address_of(xlz_control_panel),
            .private_message = address_of(xlz_on_private),
            .group_message = address_of(xlz_on_group),
            .channel = address_of(xlz_on_guild_push),
            .event = address_of(xlz_on_event),
        };
        return plugin().keep_result(TextExport::initialise, plugin_info_xlz(callbacks));
    });
}

// Dr

int WINAPI dr_enable() { return step(&Plugin::start_plugin); }
int WINAPI dr_disable() { return step(&Plugin::stop_plugin); }
int WINAPI dr_destroy_plugin() { return step(&Plugin::take_leave); }
int WINAPI dr_set_up() { return step(&Plugin::show_usage_hint); }
const char* WINAPI dr_getticket(const char*, int, const char*) { return ""; }

const char* WINAPI dr_create() {
    return sealed([] {
        plugin().greet(HostKind::dr);
        return plugin().keep_result(TextExport::dr_create, plugin_info_dr());
    });
}

int WINAPI dr_event(const char* robot, int type, int subtype, const char* source,
                    const char* active, const char*, const char* content, const char*, const char*,
                    const char* request, const char*, int, const char*, const char*) {
    const LibraryEvent event{robot, type, subtype, source, active, content, request};
    sealed([&] { on_event_dr(plugin(), event); });
    return 0;
}

// MyQQ

int WINAPI mq_set() { return step(&Plugin::show_usage_hint); }
int WINAPI mq_end() { return step(&Plugin::take_leave, myqq_plugin_result); }

int WINAPI mq_message(const char*, int, const char*, const char*, const char*, const char*) {
    return myqq_result;
}

const char* WINAPI mq_info() {
    return sealed([] {
        plugin().greet(HostKind::myqq);
        return plugin().keep_result(TextExport::mq_info, plugin_info_myqq());
    });
}

int WINAPI mq_event(const char* robot, int type, int subtype, const char* source,
                    const char* active, const char*, const char* content, const char*, const char*,
                    const char* request, void*) {
    const LibraryEvent event{robot, type, subtype, source, active, content, request};
    return sealed([&] { return on_event_myqq(plugin(), event); });
}

}  // extern "C"
