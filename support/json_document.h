// The document behind both JSON classes: one value, read and changed by member expressions.
// An expression is only ever parsed, never run.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/gbk.h"
#include "support/json_text.h"

namespace pelorin {

enum class JsonType {
    other = -1,
    null = 0,
    boolean = 1,
    number = 2,
    object = 4,
    array = 5,
    string = 6
};

// The way from a value to one of its members. A path that is malformed leads nowhere.
class JsonPath {
public:
    // The value itself.
    JsonPath() = default;
    // Steps of the forms .name, [12], ['name'] and ["name"], in GBK.
    explicit JsonPath(std::string_view steps);

    // As a caller writes it, without the first dot: a.b[0], or ['a'].b. Empty is the value itself.
    static JsonPath relative(std::string_view path);

    JsonPath element(int index) const;

    // The member of `value` that the path leads to, or null.
    const JsonValue* find_in(const JsonValue& value) const;

private:
    friend class JsonDocument;

    bool valid_ = true;
    std::vector<std::string> keys_;  // UTF-8
};

// Every change takes an optional value and fails on an empty one, so that it can be given the
// result of parse_json or json_string. A change that fails leaves the document as it was.
class JsonDocument {
public:
    // Null when the member is missing.
    const JsonValue* find(const JsonPath& path) const;
    // Whether the member is there and is not null.
    bool exists(const JsonPath& path) const;
    // A missing member of something that exists is null; anything further below is `other`.
    JsonType type_of(const JsonPath& path) const;
    // Texts and truth values are converted; anything else gives 0.
    double number(const JsonPath& path) const;
    // The names of an object's members, in their order, in GBK.
    Texts member_names(const JsonPath& path) const;

    // Replaces the whole document, which is null afterwards if the text is not JSON. Unless
    // `literal`, a document that is one quoted text is parsed once more. True when it is not null.
    bool parse(std::string_view text, bool literal = false, JsonError* error = nullptr);
    // Leaves the document without any value, not even null.
    void undefine() { root_.reset(); }

    // The parent must exist. An index beyond an array's end pads it with nulls, within reason.
    bool set(const JsonPath& path, std::optional<JsonValue> value);
    // A member that is no array becomes an empty one first.
    bool add_element(const JsonPath& path, std::optional<JsonValue> value, bool at_front = false);
    // Closes the gap. A negative index counts from the end.
    bool remove_element(const JsonPath& path, int index);
    // In an array it leaves a null behind.
    bool remove(const JsonPath& path);

private:
    JsonValue* find_to_change(const JsonPath& path);
    static std::optional<JsonPath> parent_of(const JsonPath& path);

    std::optional<JsonValue> root_{std::in_place, JsonValue::object()};
};

}  // namespace pelorin
