// The typed call that every host wrapper is written on. An argument's C++ type decides how it
// travels:
//
//   int, bool            one word                 Text       the address of its characters
//   int64, double        two words                ByteView   address (0 when empty) and length
//   function pointer     its address              Ref<T>     the address of the caller's variable
//
// Results are void, bool, int, std::int64_t or std::string, which is a copy of the host's text.
#pragma once

#include <array>
#include <bit>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "hosts/variables.h"
#include "hosts/x86_call.h"
#include "support/bytes.h"

namespace pelorin {

// A text argument, valid for one call. It is null when left out or made from an empty std::string,
// but a literal "" stays an empty string: Bot.dll and MyQQApi.DLL tell the two apart.
class Text {
public:
    Text() = default;
    Text(const char* text) : text_(text) {}
    Text(const std::string& text) : text_(text.empty() ? nullptr : text.c_str()) {}

    const char* or_null() const { return text_; }
    const char* or_empty() const { return text_ ? text_ : ""; }
    std::string_view view() const { return or_empty(); }

private:
    const char* text_ = nullptr;
};

// An argument by reference: an int, an int64 or one of the types of variables.h. Left out, it
// brings a variable of its own, so that the host always has somewhere to write.
template <class T>
class Ref {
    static_assert(std::same_as<T, std::int64_t> || sizeof(T) == sizeof(Word));

public:
    Ref() : variable_(&own_.emplace()) {}
    Ref(T& variable) : variable_(&variable) {}
    Ref(const Ref& other) : variable_(other.variable_) {}
    Ref& operator=(const Ref&) = delete;

    T& get() const { return *variable_; }

private:
    std::optional<T> own_;
    T* variable_;
};

enum class NullText { stays_null, becomes_empty };

// The words of one call.
template <std::size_t argument_count>
class Arguments {
public:
    template <class... Values>
    explicit Arguments(NullText null_text, const Values&... values) : null_text_(null_text) {
        (add(values), ...);
    }

    std::span<const Word> words() const { return {words_.data(), size_}; }

private:
    void push(Word word) { words_[size_++] = word; }
    void push_pair(std::uint64_t bits) {
        push(static_cast<Word>(bits));
        push(static_cast<Word>(bits >> 32));
    }

    // Only these exact types are taken: a conversion could change an argument's width unnoticed.
    template <class T>
    void add(const T&) = delete;
    void add(int value) { push(static_cast<Word>(value)); }
    void add(bool value) { push(value ? 1 : 0); }
    void add(std::int64_t value) { push_pair(static_cast<std::uint64_t>(value)); }
    void add(double value) { push_pair(std::bit_cast<std::uint64_t>(value)); }
    void add(Text text) {
        push(to_word(null_text_ == NullText::stays_null ? text.or_null() : text.or_empty()));
    }
    void add(ByteView bytes) {
        push(bytes.empty() ? 0 : to_word(bytes.data()));
        push(bytes.size());
    }
    template <class T>
    void add(const Ref<T>& reference) {
        push(to_word(&reference.get()));
    }
    template <class Function>
    requires std::is_function_v<Function>
    void add(Function* const& callback) { push(reinterpret_cast<Word>(callback)); }

    NullText null_text_;
    std::array<Word, 2 * argument_count> words_;
    std::size_t size_ = 0;
};

template <class Result>
Result result_as([[maybe_unused]] std::uint64_t raw) {
    if constexpr (std::same_as<Result, std::string>) {
        return Text(reinterpret_cast<const char*>(static_cast<Word>(raw))).or_empty();
    } else if constexpr (std::same_as<Result, bool>) {
        return static_cast<Word>(raw) != 0;
    } else if constexpr (!std::is_void_v<Result>) {
        static_assert(std::same_as<Result, int> || std::same_as<Result, std::int64_t>);
        return static_cast<Result>(raw);
    }
}

}  // namespace pelorin
