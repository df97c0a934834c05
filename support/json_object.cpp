#include "support/json_object.h"

namespace pelorin {
namespace {

constexpr std::string_view root_name = "da";
// What a protected backslash is kept as: U+2400, which no JSON writer escapes.
constexpr std::string_view protected_backslash = "␀";

std::string unprotected_text(const JsonValue* value, bool as_json) {
    return gbk::replace_all(text_of(value, as_json), protected_backslash, "\\");
}

JsonObject object_of(std::string_view json) {
    JsonObject object;
    object.parse(json);
    return object;
}

// Objects merge member by member and arrays grow; anything else is overwritten.
void merge(JsonValue& target, const JsonValue& source) {
    if (target.is_array() && source.is_array()) {
        target.insert(target.end(), source.begin(), source.end());
    } else if (target.is_object() && source.is_object()) {
        for (const auto& member : source.items()) merge(target[member.key()], member.value());
    } else if (!target.is_structured()) {
        target = source;
    }
}

void collect_leaves(const JsonValue& parent, bool recursive, Texts& values) {
    if (!parent.is_structured()) return;
    for (const JsonValue& member : parent) {
        if (member.is_structured()) {
            if (recursive) collect_leaves(member, true, values);
        } else if (!member.is_null()) {
            values.push_back(text_of(&member));
        }
    }
}

}  // namespace

bool JsonObject::parse(std::string_view text, bool literal, JsonError* error) {
    create_engine();
    return document_->parse(text, literal, error);
}

bool JsonObject::clear() { return document_->parse("{}"); }

bool JsonObject::resolve_path(std::string& path) const {
    const auto member_exists = [&] {
        return document_->exists(JsonPath(Path(path).substr(root_name.size())));
    };
    if (path.starts_with(root_name) && member_exists()) return true;
    path = std::string(root_name) + (path.empty() || path.starts_with('[') ? "" : ".") + path;
    return member_exists();
}

JsonPath JsonObject::locate(Path path) const {
    std::string full(path);
    resolve_path(full);
    return JsonPath(Path(full).substr(root_name.size()));
}

bool JsonObject::exists(Path path) const { return document_->exists(locate(path)); }

JsonType JsonObject::type_of(Path path) const { return document_->type_of(locate(path)); }

std::string JsonObject::get_text(Path path, bool as_json) const {
    return unprotected_text(document_->find(locate(path)), as_json);
}

double JsonObject::get_number(Path path) const { return document_->number(locate(path)); }

JsonObject JsonObject::get_object(Path path) const { return object_of(get_json(path)); }

int JsonObject::member_names(Texts& names, Path path) const {
    names = document_->member_names(locate(path));
    return static_cast<int>(names.size());
}

int JsonObject::leaf_values(Texts& values, Path path, bool recursive) const {
    values.clear();
    if (const JsonValue* parent = document_->find(locate(path))) {
        collect_leaves(*parent, recursive, values);
    }
    return static_cast<int>(values.size());
}

bool JsonObject::set_value(Path path, std::string_view value, bool value_is_json) {
    const JsonPath member = locate(path);
    if (!value_is_json) {
        return document_->set(member,
                              json_string(gbk::replace_all(value, "\\", protected_backslash)));
    }
    std::optional<JsonValue> parsed = parse_json(value.empty() ? "{}" : value);
    if (parsed && document_->type_of(member) == JsonType::object) {
        JsonValue merged = *document_->find(member);
        merge(merged, *parsed);
        parsed.emplace(std::move(merged));
    }
    return document_->set(member, std::move(parsed));
}

bool JsonObject::set_expression(Path path, std::string_view json) {
    return document_->set(locate(path), parse_json(json));
}

bool JsonObject::set_number(Path path, double number) {
    return document_->set(locate(path), json_number(number));
}

bool JsonObject::remove(Path path) { return document_->remove(locate(path)); }

int JsonObject::array_count(Path path) const {
    const JsonValue* array = document_->find(locate(path));
    return array && array->is_array() ? static_cast<int>(array->size()) : 0;
}

std::string JsonObject::array_get_text(int index, Path path, bool as_json) const {
    return unprotected_text(document_->find(locate(path).element(index)), as_json);
}

JsonObject JsonObject::array_get_object(int index, Path path) const {
    return object_of(array_get_text(index, path, true));
}

bool JsonObject::array_add(std::string_view value, Path path, bool value_is_json, bool at_front) {
    return document_->add_element(locate(path), json_value(value, value_is_json), at_front);
}

bool JsonObject::array_set(int index, Path path, std::string_view value, bool value_is_json) {
    return document_->set(locate(path).element(index), json_value(value, value_is_json));
}

bool JsonObject::array_remove(int index, Path path) {
    return document_->remove_element(locate(path), index);
}

}  // namespace pelorin
