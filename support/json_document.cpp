#include "support/json_document.h"

#include <algorithm>

#include "support/encodings.h"
#include "support/numbers.h"

namespace pelorin {
namespace {

constexpr std::size_t max_padding = 10'000;

bool is_name_byte(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
           c == '$' || static_cast<unsigned char>(c) >= 0x80;
}

// The readers of one step work on UTF-8, and take what they read off the front of `rest`.
bool take(std::string_view& rest, char expected) {
    if (!rest.starts_with(expected)) return false;
    rest.remove_prefix(1);
    return true;
}

std::string take_word(std::string_view& rest) {
    std::string word(rest.begin(), std::ranges::find_if_not(rest, is_name_byte));
    rest.remove_prefix(word.size());
    return word;
}

std::optional<std::string> take_quoted(std::string_view& rest, char quote) {
    std::string key;
    while (!take(rest, quote)) {
        take(rest, '\\');
        if (rest.empty()) return std::nullopt;
        key += rest.front();
        rest.remove_prefix(1);
    }
    return key;
}

std::optional<std::string> take_step(std::string_view& rest) {
    if (take(rest, '.')) {
        std::string name = take_word(rest);
        if (name.empty() || is_decimal(name.substr(0, 1))) return std::nullopt;
        return name;
    }
    if (!take(rest, '[')) return std::nullopt;
    std::optional<std::string> key;
    if (take(rest, '\'')) {
        key = take_quoted(rest, '\'');
    } else if (take(rest, '"')) {
        key = take_quoted(rest, '"');
    } else if (std::string index = take_word(rest); is_decimal(index)) {
        key = std::move(index);
    }
    return take(rest, ']') ? key : std::nullopt;
}

std::optional<std::size_t> index_of(const std::string& key) {
    if (!is_decimal(key)) return std::nullopt;
    return static_cast<std::size_t>(to_int(key));
}

const JsonValue* member_of(const JsonValue& parent, const std::string& key) {
    if (parent.is_object()) {
        const auto found = parent.find(key);
        return found == parent.end() ? nullptr : &*found;
    }
    const auto index = index_of(key);
    return parent.is_array() && index && *index < parent.size() ? &parent[*index] : nullptr;
}

std::size_t depth_of(const JsonValue& value) {
    if (!value.is_structured()) return 0;
    std::size_t deepest = 0;
    for (const JsonValue& member : value) deepest = std::max(deepest, depth_of(member));
    return deepest + 1;
}

}  // namespace

JsonPath::JsonPath(std::string_view steps) {
    const std::string utf8 = gb18030_to_utf8(steps);
    valid_ = utf8.empty() == steps.empty();
    for (std::string_view rest = utf8; valid_ && !rest.empty();) {
        std::optional<std::string> key = take_step(rest);
        valid_ = key.has_value();
        if (key) keys_.push_back(std::move(*key));
    }
}

JsonPath JsonPath::relative(std::string_view path) {
    return path.empty() || path.starts_with('[') ? JsonPath(path)
                                                 : JsonPath("." + std::string(path));
}

JsonPath JsonPath::element(int index) const {
    JsonPath longer = *this;
    longer.keys_.push_back(std::to_string(index));
    return longer;
}

const JsonValue* JsonPath::find_in(const JsonValue& value) const {
    const JsonValue* found = valid_ ? &value : nullptr;
    for (const std::string& key : keys_) {
        if (found) found = member_of(*found, key);
    }
    return found;
}

const JsonValue* JsonDocument::find(const JsonPath& path) const {
    return root_ ? path.find_in(*root_) : nullptr;
}

bool JsonDocument::exists(const JsonPath& path) const {
    const JsonValue* value = find(path);
    return value && !value->is_null();
}

JsonType JsonDocument::type_of(const JsonPath& path) const {
    if (!exists(path)) {
        const auto parent = parent_of(path);
        return path.valid_ && (!parent || exists(*parent)) ? JsonType::null : JsonType::other;
    }
    const JsonValue& value = *find(path);
    if (value.is_string()) return JsonType::string;
    if (value.is_array()) return JsonType::array;
    if (value.is_object()) return JsonType::object;
    return value.is_number() ? JsonType::number : JsonType::boolean;
}

double JsonDocument::number(const JsonPath& path) const {
    const JsonValue* value = find(path);
    if (!value) return 0;
    if (value->is_boolean()) return value->get<bool>() ? 1 : 0;
    if (value->is_number()) return value->get<double>();
    if (!value->is_string()) return 0;
    const auto inner = parse_json(text_of(value));
    return inner && inner->is_number() ? inner->get<double>() : 0;
}

Texts JsonDocument::member_names(const JsonPath& path) const {
    Texts names;
    if (const JsonValue* value = find(path); value && value->is_object()) {
        for (const auto& member : value->items()) names.push_back(utf8_to_gb18030(member.key()));
    }
    return names;
}

bool JsonDocument::parse(std::string_view text, bool literal, JsonError* error) {
    root_ = parse_json(text, error);
    if (!literal && root_ && root_->is_string()) {
        root_ = parse_json(text_of(&*root_), error);
    }
    if (!root_) root_.emplace(nullptr);
    return !root_->is_null();
}

bool JsonDocument::set(const JsonPath& path, std::optional<JsonValue> value) {
    if (!value || !path.valid_ || path.keys_.size() + depth_of(*value) > max_json_depth)
        return false;
    const auto parent_path = parent_of(path);
    if (!parent_path) {
        root_ = std::move(value);
        return true;
    }
    JsonValue* parent = find_to_change(*parent_path);
    if (!parent) return false;
    if (parent->is_object()) {
        (*parent)[path.keys_.back()] = std::move(*value);
        return true;
    }
    const auto index = index_of(path.keys_.back());
    if (!parent->is_array() || !index || *index > parent->size() + max_padding) return false;
    (*parent)[*index] = std::move(*value);
    return true;
}

bool JsonDocument::add_element(const JsonPath& path, std::optional<JsonValue> value,
                               bool at_front) {
    if (!value || path.keys_.size() + depth_of(*value) >= max_json_depth) return false;
    if (type_of(path) != JsonType::array && !set(path, parse_json("[]"))) return false;
    JsonValue& array = *find_to_change(path);
    array.insert(at_front ? array.begin() : array.end(), std::move(*value));
    return true;
}

bool JsonDocument::remove_element(const JsonPath& path, int index) {
    JsonValue* array = find_to_change(path);
    if (!array || !array->is_array()) return false;
    const auto size = static_cast<int>(array->size());
    if (index < -size || index >= size) return false;
    array->erase(array->begin() + (index < 0 ? index + size : index));
    return true;
}

bool JsonDocument::remove(const JsonPath& path) {
    const auto parent_path = parent_of(path);
    JsonValue* member = find_to_change(path);
    if (!member || !parent_path) return false;
    if (JsonValue& parent = *find_to_change(*parent_path); parent.is_object()) {
        parent.erase(path.keys_.back());
    } else {
        *member = nullptr;
    }
    return true;
}

JsonValue* JsonDocument::find_to_change(const JsonPath& path) {
    return const_cast<JsonValue*>(find(path));
}

std::optional<JsonPath> JsonDocument::parent_of(const JsonPath& path) {
    if (path.keys_.empty()) return std::nullopt;
    JsonPath parent = path;
    parent.keys_.pop_back();
    return parent;
}

}  // namespace pelorin
