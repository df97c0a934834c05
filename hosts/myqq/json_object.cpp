// MyqqJsonObject: which member a key names, and the forms in which members come out.
#include "hosts/myqq/json_object.h"

#include "support/encodings.h"

namespace pelorin {
namespace {

// The four readings of a key. A dot with no name behind it leads nowhere.
JsonPath dotted(std::string_view key) { return JsonPath("." + std::string(key)); }
JsonPath root_or_dotted(std::string_view key) { return key.empty() ? JsonPath() : dotted(key); }
JsonPath bracketed(std::string_view key) {
    return key.starts_with('[') ? JsonPath(key) : dotted(key);
}
JsonPath root_or_bracketed(std::string_view key) { return JsonPath::relative(key); }

}  // namespace

bool MyqqJsonObject::parse(std::string_view text) {
    create_engine();
    if (!text.empty()) return document_->parse(text);
    document_->undefine();
    return false;
}

std::string MyqqJsonObject::to_text() const { return text_of(document_->find({}), true); }

bool MyqqJsonObject::exists(Key key) const { return document_->exists(dotted(key)); }

JsonType MyqqJsonObject::type_of(Key key) const { return document_->type_of(root_or_dotted(key)); }

std::string MyqqJsonObject::get_text(Key key, bool as_json) const {
    const JsonValue* value = document_->find(bracketed(key));
    if (!as_json && value && value->is_number() && !key.starts_with('[')) {
        return short_number_text(value->get<double>());
    }
    return text_of(value, as_json);
}

std::string MyqqJsonObject::get_json(Key key) const {
    return text_of(document_->find(dotted(key)), true);
}

double MyqqJsonObject::get_number(Key key) const { return document_->number(dotted(key)); }

MyqqJsonObject MyqqJsonObject::get_object(Key key) const {
    return object_of(document_->find(bracketed(key)));
}

int MyqqJsonObject::count(Key key) const {
    const JsonValue* parent = document_->find(root_or_bracketed(key));
    return parent && parent->is_structured() ? static_cast<int>(parent->size()) : 0;
}

int MyqqJsonObject::member_names(Texts& names, Key key) const {
    const JsonValue* parent = document_->find(root_or_bracketed(key));
    names.clear();
    if (!parent || !parent->is_structured()) return 0;
    for (const auto& member : parent->items()) names.push_back(utf8_to_gb18030(member.key()));
    return static_cast<int>(names.size());
}

MyqqJsonObject MyqqJsonObject::member(Key key) const {
    return copy_of(document_->find(bracketed(key)));
}

std::vector<MyqqJsonObject> MyqqJsonObject::elements(Key key) const {
    std::vector<MyqqJsonObject> objects;
    const JsonValue* array = document_->find(root_or_bracketed(key));
    if (!array || !array->is_array()) return objects;
    for (const JsonValue& element : *array) objects.push_back(copy_of(&element));
    return objects;
}

std::vector<std::pair<std::string, MyqqJsonObject>> MyqqJsonObject::members(Key key) const {
    std::vector<std::pair<std::string, MyqqJsonObject>> objects;
    const JsonValue* parent = document_->find(root_or_bracketed(key));
    if (!parent || !parent->is_structured()) return objects;
    for (const auto& item : parent->items()) {
        objects.emplace_back(utf8_to_gb18030(item.key()), copy_of(&item.value()));
    }
    return objects;
}

bool MyqqJsonObject::set_value(Key key, std::string_view value, bool value_is_json) {
    if (value_is_json) return set_expression(key, value.empty() ? "{}" : value);
    return document_->set(dotted(key), json_string(value));
}

bool MyqqJsonObject::set_expression(Key key, std::string_view json) {
    return document_->set(dotted(key), parse_json(json));
}

bool MyqqJsonObject::set_number(Key key, double number) {
    return document_->set(dotted(key), json_number(number));
}

bool MyqqJsonObject::remove(Key key) { return document_->remove(dotted(key)); }

bool MyqqJsonObject::set_root(std::string_view value, bool value_is_json) {
    return document_->set({}, json_value(value, value_is_json));
}

void MyqqJsonObject::reset_as(JsonType type) {
    if (type == JsonType::array) set_root("[]", true);
    if (type == JsonType::object || type == JsonType::null) set_root("{}", true);
}

std::string MyqqJsonObject::array_get_text(int index, Key key, bool as_json) const {
    return text_of(document_->find(root_or_dotted(key).element(index)), as_json);
}

MyqqJsonObject MyqqJsonObject::array_get_object(int index, Key key) const {
    return object_of(document_->find(root_or_dotted(key).element(index)));
}

bool MyqqJsonObject::array_add(std::string_view value, Key key, bool value_is_json) {
    return document_->add_element(root_or_dotted(key), json_value(value, value_is_json));
}

bool MyqqJsonObject::array_set(int index, std::string_view value, bool value_is_json) {
    return document_->set(JsonPath().element(index), json_value(value, value_is_json));
}

bool MyqqJsonObject::array_remove(int index) { return document_->remove_element({}, index); }

MyqqJsonObject MyqqJsonObject::object_of(const JsonValue* value) {
    // Anything but a text would come back from its JSON as it is.
    return value && value->is_string() ? MyqqJsonObject(text_of(value, true)) : copy_of(value);
}

MyqqJsonObject MyqqJsonObject::copy_of(const JsonValue* value) {
    if (!value) return MyqqJsonObject("");
    MyqqJsonObject object;
    object.document_->set({}, std::optional<JsonValue>(std::in_place, *value));
    return object;
}

}  // namespace pelorin
