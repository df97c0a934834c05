// Variables that a host reads and fills by reference. Each is one pointer to a block on the process
// heap, and owns whatever block it holds when it is destroyed. A host that stores a new block into
// a variable disposes of the one that was there.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "support/bytes.h"
#include "support/process_heap.h"

namespace pelorin {

// A text: null when it is empty.
class HostText {
public:
    HostText() = default;
    explicit HostText(std::string_view text) : block_(copy_to_process_heap(text)) {}

    std::string str() const { return take_from_process_heap(block_.get(), false); }

private:
    HeapBlock<char> block_;
};

// What every array block begins with; the elements follow.
struct ArrayHeader {
    std::int32_t dimensions;
    std::int32_t count;
};
static_assert(sizeof(ArrayHeader) == 8);

// An array of one dimension. It starts as an empty block; a host may also leave it null.
template <class Element>
class HostArray {
public:
    HostArray() : block_(allocate(0)) {}
    explicit HostArray(std::span<const Element> elements) requires std::is_arithmetic_v<Element>
        : block_(allocate(elements.size())) {
        std::ranges::copy(elements, view().begin());
    }
    HostArray(HostArray&&) noexcept = default;
    HostArray& operator=(HostArray&& other) noexcept {
        block_.swap(other.block_);
        return *this;
    }
    ~HostArray() { std::ranges::destroy(view()); }

    std::span<const Element> elements() const { return view(); }

private:
    static HeapBlock<ArrayHeader> allocate(std::size_t count) {
        auto block =
            allocate_on_process_heap<ArrayHeader>(sizeof(ArrayHeader) + count * sizeof(Element));
        *block = {1, static_cast<std::int32_t>(count)};
        return block;
    }

    std::span<Element> view() const {
        if (!block_ || block_->count <= 0) return {};
        return {reinterpret_cast<Element*>(block_.get() + 1),
                static_cast<std::size_t>(block_->count)};
    }

    HeapBlock<ArrayHeader> block_;
};

using HostBytes = HostArray<std::uint8_t>;
using Int64Array = HostArray<std::int64_t>;

// An array of addresses, each of one record. An address may be null.
template <class Record>
using RecordArray = HostArray<HeapBlock<Record>>;

// The base of the records whose layout only the host knows. Texts inside them cannot be released.
struct OpaqueRecord {};

// One opaque record. It starts as a zeroed block with ample room, since a host may fill it in
// place.
template <std::derived_from<OpaqueRecord> Record>
class HostRecord {
public:
    const Record* get() const { return block_.get(); }

private:
    static constexpr std::size_t room = 4096;

    HeapBlock<Record> block_ = allocate_on_process_heap<Record>(room);
};

}  // namespace pelorin
