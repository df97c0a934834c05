#include "support/thread.h"

#include <utility>

#include "support/fatal_error.h"
#include "support/handle.h"

namespace pelorin {
namespace {

constexpr DWORD grace_ms = 500;

struct Launch {
    Module module;
    std::function<void()> body;
};

DWORD WINAPI thread_main(void* parameter) {
    std::unique_ptr<Launch> launch(static_cast<Launch*>(parameter));
    sealed(launch->body);
    const HMODULE module = launch->module.release();
    launch.reset();
    FreeLibraryAndExitThread(module, 0);
}

}  // namespace

bool start_thread(std::function<void()> body, std::size_t stack_size) {
    HMODULE module;
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                            reinterpret_cast<LPCWSTR>(&thread_main), &module)) {
        return false;
    }
    auto launch = std::make_unique<Launch>(Launch{Module(module), std::move(body)});
    const DWORD flags = stack_size != 0 ? STACK_SIZE_PARAM_IS_A_RESERVATION : 0;
    const Handle thread(
        CreateThread(nullptr, stack_size, thread_main, launch.get(), flags, nullptr));
    if (thread) static_cast<void>(launch.release());  // The thread owns it now.
    return thread != nullptr;
}

ModuleKeeper::Visit::Visit(ModuleKeeper& keeper) : keeper_(keeper) {
    {
        const std::scoped_lock lock(keeper_.mutex_);
        ++keeper_.visits_;
        if (std::exchange(keeper_.keeping_, true)) return;
    }
    if (start_thread([&keeper] { keeper.keep(); })) return;
    const std::scoped_lock lock(keeper_.mutex_);
    keeper_.keeping_ = false;
}

ModuleKeeper::Visit::~Visit() {
    const std::scoped_lock lock(keeper_.mutex_);
    --keeper_.visits_;
    keeper_.visit_ended_lately_ = true;
}

void ModuleKeeper::keep() {
    for (;;) {
        Sleep(grace_ms);
        const std::scoped_lock lock(mutex_);
        if (std::exchange(visit_ended_lately_, false) || visits_ > 0) continue;
        keeping_ = false;
        return;
    }
}

}  // namespace pelorin
