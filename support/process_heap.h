// Blocks on the process heap, the one allocator that the plug-in and its host share.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>

namespace pelorin {

struct HeapReleaser {
    template <class T>
    void operator()(T* block) const {
        std::destroy_at(block);
        HeapFree(GetProcessHeap(), 0, block);
    }
};

// The owner of one block. It is a single pointer, so a host can take it for a variable of its own.
template <class T>
using HeapBlock = std::unique_ptr<T, HeapReleaser>;
static_assert(sizeof(HeapBlock<char>) == sizeof(char*));

// A zero-filled block of `size` bytes that begins with a T. Throws std::bad_alloc.
template <class T>
HeapBlock<T> allocate_on_process_heap(std::size_t size = sizeof(T)) {
    void* block = HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, size);
    if (!block) throw std::bad_alloc();
    return HeapBlock<T>(static_cast<T*>(block));
}

// A NUL-terminated copy that the caller owns. Null for the empty text and when memory runs out.
char* copy_to_process_heap(std::string_view text, HANDLE heap = GetProcessHeap());

// The text in a block, which is then released unless `release` is false. Null is the empty text.
std::string take_from_process_heap(char* block, bool release = true,
                                   HANDLE heap = GetProcessHeap());

}  // namespace pelorin
