// JSON values to and from text, in the forms that JavaScript gives them.
// Texts inside a JsonValue are UTF-8; those that go in and out here are GBK.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace pelorin {

using JsonValue = nlohmann::ordered_json;

// No value is nested deeper, so that walking one can never exhaust a thread's stack.
inline constexpr std::size_t max_json_depth = 128;

struct JsonError {
    int number = 0;
    std::string source;
    std::string description;
    std::string help_file;
    int help_context = 0;
    std::string text;  // What was read last.
    int line = 0;
    int column = 0;
};

// Parses GBK text in a time that grows in step with its length. `error` is always overwritten.
std::optional<JsonValue> parse_json(std::string_view text, JsonError* error = nullptr);

// A text value from GBK; none for a text that ends in half a character.
std::optional<JsonValue> json_string(std::string_view text);

// parse_json or json_string, as the caller's flag says.
std::optional<JsonValue> json_value(std::string_view text, bool is_json);

// A number value, kept to 13 significant digits; none for one that is not finite.
std::optional<JsonValue> json_number(double number);

// As printf's %.13g, whatever the locale is.
std::string short_number_text(double number);

// With `as_json`, compact JSON as JSON.stringify writes it. Without, as toString writes it: a text
// is itself, an array is its elements between commas, and null is empty. So is a missing value.
std::string text_of(const JsonValue* value, bool as_json = false);

}  // namespace pelorin
