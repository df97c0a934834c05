// A host's library of stdcall functions, each bound on its first call. A function that is missing,
// or that takes other arguments than it was given, is a fatal error.
#pragma once

#include <memory>
#include <string>

#include "hosts/call.h"

namespace pelorin {

// Copies share the binding, and the last one releases the library.
class HostLibrary {
public:
    // A name with ":" is loaded as it is. Any other is sought beside the host's program, then
    // beside the plug-in, then in the system's order.
    explicit HostLibrary(std::string name);
    // No moves: as a virtual base it could be moved from once for every subject class.
    HostLibrary(const HostLibrary&) = default;
    HostLibrary& operator=(const HostLibrary&) = default;

    // A `function` of the form #12 is an ordinal.
    template <class Result, class... Values>
    Result call(const char* function, const Values&... values) const {
        const Arguments<sizeof...(Values)> arguments(NullText::stays_null, values...);
        return result_as<Result>(call_host_function(function, arguments.words()));
    }

protected:
    // For the subject classes, which share one HostLibrary as a virtual base. It never runs: the
    // class that gathers them names the library.
    HostLibrary() = default;

private:
    struct Binding;

    std::uint64_t call_host_function(const char* function, std::span<const Word> words) const;

    std::shared_ptr<Binding> binding_;
};

}  // namespace pelorin
