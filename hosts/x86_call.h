// Calling a function by address on 32-bit x86, whichever side it expects to clean the stack.
#pragma once

#include <cstdint>
#include <span>

namespace pelorin {

using Word = std::uint32_t;
static_assert(sizeof(void*) == sizeof(Word), "the hosts are 32-bit programs");

inline Word to_word(const void* address) { return reinterpret_cast<Word>(address); }

struct RawResult {
    std::uint64_t value = 0;  // EDX:EAX. The upper half means something only for a 64-bit result.
    int removed_bytes = 0;    // How much of the stack the function took with it.
};

extern "C" std::uint64_t pelorin_x86_call(const void* function, const Word* words,
                                          std::size_t count, Word eax, int* removed_bytes);

// The first word goes to the lowest address. `eax` is for functions that take an argument there.
inline RawResult x86_call(const void* function, std::span<const Word> words, Word eax = 0) {
    RawResult result;
    result.value =
        pelorin_x86_call(function, words.data(), words.size(), eax, &result.removed_bytes);
    return result;
}

}  // namespace pelorin
