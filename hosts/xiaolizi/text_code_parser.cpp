#include "hosts/xiaolizi/text_code_parser.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <new>

#include "hosts/variables.h"

namespace pelorin {

struct XlzTextCodeParser::Object {
    const Table* table;
};

struct XlzTextCodeParser::Table {
    // Releases what the object owns, but not its block.
    void(__cdecl* destroy)(Object* object);
    // The object comes in EAX.
    Object*(__attribute__((regparm(1))) * copy)(const Object* object);
    // A text result is a new block on the process heap, or null.
    int(__stdcall* a)(Object** self, Word first, Word second);
    char*(__stdcall* b)(Object** self, Word first, Word second);
    int(__stdcall* c)(Object** self, Word first, Word second);
    int(__stdcall* d)(Object** self, Word first, Word second);
    char*(__stdcall* e)(Object** self, const char* const* text);
    char*(__stdcall* f)(Object** self, Word value);

    static const Table plain;

private:
    static void __cdecl destroy_nothing(Object*) {}
    __attribute__((regparm(1))) static Object* new_plain(const Object*) noexcept {
        try {
            auto object = allocate_on_process_heap<Object>();
            object->table = &plain;
            return object.release();
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
    }
    static int __stdcall zero(Object**, Word, Word) { return 0; }
    static char* __stdcall no_text(Object**, Word, Word) { return nullptr; }
    static char* __stdcall no_text(Object**, Word) { return nullptr; }
    static char* __stdcall same_text(Object**, const char* const* text) {
        return *text ? copy_to_process_heap(*text) : nullptr;
    }
};

constinit const XlzTextCodeParser::Table XlzTextCodeParser::Table::plain = {
    destroy_nothing, new_plain, zero, no_text, zero, zero, same_text, no_text};

namespace {

// Not called directly, since the host's code need not preserve the registers that ours relies on.
template <class Entry>
Word call_entry(Entry* entry, std::initializer_list<Word> words, Word eax = 0) {
    return static_cast<Word>(x86_call(reinterpret_cast<const void*>(entry), words, eax).value);
}

std::string take_text(Word result) {
    return take_from_process_heap(reinterpret_cast<char*>(result));
}

void swap_dwords(void* first, void* second) {
    auto* const bytes = static_cast<std::byte*>(first);
    std::swap_ranges(bytes, bytes + sizeof(Word), static_cast<std::byte*>(second));
}

}  // namespace

void XlzTextCodeParser::Releaser::operator()(Object* object) const {
    call_entry(object->table->destroy, {to_word(object)});
    HeapReleaser()(object);
}

// A variable without an object, from the host or after a move, behaves as a plain parser.
const XlzTextCodeParser::Table& XlzTextCodeParser::table() const {
    static_assert(sizeof(Table) == 8 * sizeof(Word) && offsetof(Table, a) == 2 * sizeof(Word));
    return object_ ? *object_->table : Table::plain;
}

XlzTextCodeParser::XlzTextCodeParser() : object_(Table::plain.copy(nullptr)) {}

XlzTextCodeParser::XlzTextCodeParser(const XlzTextCodeParser& other) noexcept
    : object_(reinterpret_cast<Object*>(
          call_entry(other.table().copy, {}, to_word(other.object_.get())))) {}

XlzTextCodeParser XlzTextCodeParser::copy_from(void* host_variable) {
    // The host's object is only borrowed; meanwhile its variable holds a plain one.
    XlzTextCodeParser borrowed;
    swap_dwords(host_variable, &borrowed.object_);
    const XlzTextCodeParser first_copy(borrowed);
    swap_dwords(host_variable, &borrowed.object_);
    return XlzTextCodeParser(first_copy);
}

int XlzTextCodeParser::placeholder_a(Word first, Word second) {
    return static_cast<int>(call_entry(table().a, {to_word(&object_), first, second}));
}

std::string XlzTextCodeParser::placeholder_b(Word first, Word second) {
    return take_text(call_entry(table().b, {to_word(&object_), first, second}));
}

int XlzTextCodeParser::placeholder_c(Word first, Word second) {
    return static_cast<int>(call_entry(table().c, {to_word(&object_), first, second}));
}

int XlzTextCodeParser::placeholder_d(Word first, Word second) {
    return static_cast<int>(call_entry(table().d, {to_word(&object_), first, second}));
}

std::string XlzTextCodeParser::placeholder_e(std::string_view text) {
    HostText variable(text);
    return take_text(call_entry(table().e, {to_word(&object_), to_word(&variable)}));
}

std::string XlzTextCodeParser::placeholder_f(Word value) {
    return take_text(call_entry(table().f, {to_word(&object_), value}));
}

}  // namespace pelorin
