// Functions of a host's library for a test program to export. Each notes its call and gives the
// answer that the test has set.
#pragma once

#include <sstream>
#include <string>
#include <utility>

#include "tests/hosts/own_exports.h"

namespace pelorin {

class ScriptedLibrary {
public:
    // What the functions that return a text answer with.
    const char* answer = nullptr;

    // The calls since the last time, as in: Api_Name(text, 2, null)
    std::string take_calls() { return std::exchange(calls_, {}).str(); }

    template <class... Values>
    const char* note(const char* function, Values... values) {
        calls_ << function << '(';
        [[maybe_unused]] const char* separator = "";
        ((calls_ << std::exchange(separator, ", ") << shown(values)), ...);
        calls_ << ')';
        return answer;
    }

private:
    static int shown(int number) { return number; }
    static const char* shown(const char* text) { return text ? text : "null"; }

    std::ostringstream calls_;
};

inline ScriptedLibrary library;

using Chars = const char*;

}  // namespace pelorin

// SCRIPTED_FUNCTION(Api_Name, (Chars a, int b), a, b). A wrong number of arguments is fatal, as it
// is with a real host.
#define SCRIPTED_FUNCTION(name, parameters, ...)                        \
    HOST_FUNCTION(const char*) name parameters {                        \
        return pelorin::library.note(#name __VA_OPT__(, ) __VA_ARGS__); \
    }
