// Move-only owners of kernel handles and of loaded libraries.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace pelorin {

struct HandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

struct ModuleReleaser {
    void operator()(HMODULE module) const { FreeLibrary(module); }
};
using Module = std::unique_ptr<std::remove_pointer_t<HMODULE>, ModuleReleaser>;

}  // namespace pelorin
