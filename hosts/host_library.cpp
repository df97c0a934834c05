#include "hosts/host_library.h"

#include <map>

#include "support/fatal_error.h"
#include "support/files.h"
#include "support/gbk.h"
#include "support/handle.h"
#include "support/mutex.h"
#include "support/numbers.h"

namespace pelorin {
namespace {

constexpr int stack_error_code = 6;

Module load(const std::string& name) {
    if (!gbk::contains(name, ":")) {
        for (const std::string& folder : {run_directory(), own_directory()}) {
            if (folder.empty()) continue;
            if (Module module{LoadLibraryA((folder + "\\" + name).c_str())}) return module;
        }
    }
    return Module(LoadLibraryA(name.c_str()));
}

const void* export_of(HMODULE module, const char* function) {
    const char* name = function[0] == '#' ? MAKEINTRESOURCEA(to_int64(function + 1)) : function;
    return reinterpret_cast<const void*>(GetProcAddress(module, name));
}

}  // namespace

struct HostLibrary::Binding {
    struct Function {
        Module module;
        const void* address;
    };

    const void* bind(const char* function) {
        {
            const std::scoped_lock lock(mutex);
            const auto bound = functions.find(function);
            if (bound != functions.end()) return bound->second.address;
        }
        // Loading runs the library's own code, so no lock is held over it.
        Function found{load(library), nullptr};
        if (found.module) found.address = export_of(found.module.get(), function);
        if (!found.address) {
            found.module.reset();
            fatal_error(0, "无法找到指定DLL库文件“" + library + "”中的输出命令“" + function + "”");
        }
        const std::scoped_lock lock(mutex);
        return functions.try_emplace(function, std::move(found)).first->second.address;
    }

    std::string library;
    Mutex mutex;
    std::map<std::string, Function, std::less<>> functions;
};

HostLibrary::HostLibrary(std::string name) : binding_(std::make_shared<Binding>()) {
    binding_->library = std::move(name);
}

std::uint64_t HostLibrary::call_host_function(const char* function,
                                              std::span<const Word> words) const {
    const RawResult result = x86_call(binding_->bind(function), words);
    if (result.removed_bytes != static_cast<int>(words.size_bytes())) {
        fatal_error(stack_error_code, "调用DLL命令后发现堆栈错误");
    }
    return result.value;
}

}  // namespace pelorin
