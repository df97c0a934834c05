// Whether the plug-in gives back the memory and the handles that it takes.

#include <span>

#include "tests/bench/figures.h"
#include "tests/bench/workbench.h"

namespace bench {
namespace {

double heap_in_use() {
    HANDLE heaps[64];
    double bytes = 0;
    for (const HANDLE heap : std::span(heaps, std::min<DWORD>(GetProcessHeaps(64, heaps), 64))) {
        HeapLock(heap);
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);) {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += entry.cbData;
        }
        HeapUnlock(heap);
    }
    return bytes;
}

// Wine's GetProcessHandleCount always gives 0, so the handles are tried one by one.
double open_handles() {
    int count = 0;
    for (std::uintptr_t value = 4; value < 16384; value += 4) {
        DWORD flags;
        count += GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags) != 0;
    }
    return count;
}

constexpr const char* mixed_commands[] = {
    "菜单",
    "加白22",
    "批量加白5#6",
    "查看白名单",
    "删白22",
    "清空白名单",
    "设置延时0",
    "批量添加分组一#5#6",
    "查看分组一",
    "清空分组一",
    "开始循环#30#一\r\n二",
    "结束循环",
    "分组二循环#30#a",
    "结束分组二循环",
    "开启进群免打扰",
    "关闭受邀进群同意",
    "结束群发",
    "开始群发",
    "[pic,a]",
    "闲聊",
};

void work(Workbench& bench, int commands, int rounds) {
    for (int i = 0; i < commands; ++i) bench.type(mixed_commands[i % std::ssize(mixed_commands)]);
    for (int i = 0; i < rounds; ++i) {
        bench.host.enable();
        bench.type("开始群发大家好");
        bench.host.disable();
    }
    Sleep(2000);  // For the plug-in's threads to end.
}

}  // namespace

// One run under each host. A leak under one of them is a leak, so the worst is shown.
Figures resource_figures() {
    std::vector<double> more_bytes;
    std::vector<double> more_handles;
    std::string heap_detail = "worst of:";
    std::string handle_detail = heap_detail;
    for (const standin::Kind kind : standin::all_kinds) {
        Workbench bench(kind);
        bench.world.groups = {11, 22, 33, 44, 55};
        work(bench, 100, 2);
        const double bytes = heap_in_use();
        const double handles = open_handles();
        if (bytes == 0 || handles == 0) throw std::runtime_error("the resources cannot be counted");
        work(bench, 1000, 20);
        more_bytes.push_back(heap_in_use() - bytes);
        more_handles.push_back(open_handles() - handles);
        const std::string host = std::string(" ") + name_of(kind) + " ";
        heap_detail += host + std::to_string(static_cast<int>(more_bytes.back())) + " B";
        handle_detail += host + std::to_string(static_cast<int>(more_handles.back()));
    }
    return {{"more heap after 1,000 commands, 20 sends, 20 enables",
             std::ranges::max(more_bytes) / 1024, (64 * 1024 - 1) / 1024.0, "KiB", heap_detail},
            {"more handles after the same", std::ranges::max(more_handles), 0, "", handle_detail}};
}

}  // namespace bench
