// What stands in for QQ: one robot with its groups, and somebody who watches the plug-in's calls.
#pragma once

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "support/mutex.h"

namespace standin {

struct World {
    std::string robot = "10001";
    std::vector<std::int64_t> groups;
    // The host answers with a null pointer in place of a list.
    bool loses_group_list = false;

    // Called on whichever thread the plug-in calls from. Each may be left empty.
    std::function<void(const std::string& group, const std::string& text)> on_send;
    std::function<void(const std::string& text)> on_log;
    // Every call, as in: Api_SendMsg(10001, 2, 111, text)
    std::function<void(const std::string& call)> on_call;

    template <class... Arguments>
    void note(std::string call, Arguments... arguments) const {
        if (!on_call) return;
        [[maybe_unused]] const char* separator = "";
        call += "(";
        ((call += separator + shown(arguments), separator = ", "), ...);
        on_call(call + ")");
    }

    void send(const std::string& group, const std::string& text) const {
        if (on_send) on_send(group, text);
    }

    void log(const std::string& text) const {
        if (on_log) on_log(text);
    }

    static std::string shown(const char* text) { return text ? text : "<null>"; }
    static std::string shown(std::int64_t number) { return std::to_string(number); }
};

// The host's libraries reach the world through an export of the program that they are loaded into.
inline const World& world() {
    const auto find =
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA(nullptr), "standin_world"));
    return *reinterpret_cast<const World* (*)()>(find)();
}

// A text that a host returns stays the host's. These are few, so each is simply kept.
inline const char* answer(std::string text) {
    static pelorin::Mutex mutex;
    static std::set<std::string> answers;
    const std::scoped_lock lock(mutex);
    return answers.insert(std::move(text)).first->c_str();
}

// Writes a field of a record. The stand-in shares no declaration with the plug-in, only offsets.
template <class Field>
void put(void* record, std::size_t offset, Field field) {
    std::memcpy(static_cast<char*>(record) + offset, &field, sizeof field);
}

// Stores the groups into a plug-in's array variable, every block on the process heap. The record's
// two texts are its last fields.
inline int store_groups(void** variable, std::size_t record_size, std::size_t number_offset) {
    const auto allocate = [](std::size_t size) {
        return HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, size);
    };
    HeapFree(GetProcessHeap(), 0, *variable);
    *variable = nullptr;
    if (world().loses_group_list) return 0;

    const std::vector<std::int64_t>& groups = world().groups;
    *variable = allocate(8 + 4 * groups.size());
    put(*variable, 0, 1);
    put(*variable, 4, groups.size());
    for (std::size_t i = 0; i < groups.size(); ++i) {
        void* record = allocate(record_size);
        put(record, number_offset, groups[i]);
        put(record, record_size - 8, allocate(1024));
        put(record, record_size - 4, allocate(1024));
        put(*variable, 8 + 4 * i, record);
    }
    return static_cast<int>(groups.size());
}

}  // namespace standin
