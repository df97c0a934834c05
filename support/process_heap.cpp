#include "support/process_heap.h"

namespace pelorin {

char* copy_to_process_heap(std::string_view text, HANDLE heap) {
    if (text.empty()) return nullptr;
    auto* block = static_cast<char*>(HeapAlloc(heap, HEAP_ZERO_MEMORY, text.size() + 1));
    if (block) text.copy(block, text.size());
    return block;
}

std::string take_from_process_heap(char* block, bool release, HANDLE heap) {
    if (!block) return {};
    std::string text = block;
    if (release) HeapFree(heap, 0, block);
    return text;
}

}  // namespace pelorin
