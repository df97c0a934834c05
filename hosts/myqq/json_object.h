// The JSON document in which MyQQ's answers are read, with GBK texts on the outside. It starts as
// {}.
//
// A key is a member expression below the root, such as a.b[0]['c']. Only get_text, get_object,
// member, count, member_names and the walks also take one that begins with a bracket, and only
// where the key may be left out does an empty one mean the root. What fails gives false, 0 or the
// empty text. Unlike JsonObject, it gives backslashes no special treatment. Copies share one
// document.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/json_document.h"

namespace pelorin {

class MyqqJsonObject {
public:
    using Key = std::string_view;

    MyqqJsonObject() = default;
    explicit MyqqJsonObject(std::string_view text) { parse(text); }

    // Gives this object a new, empty document; copies made earlier keep the old one. So does parse.
    void create_engine() { document_ = std::make_shared<JsonDocument>(); }
    std::shared_ptr<JsonDocument> script_engine() const { return document_; }

    // A document that is one quoted text is parsed once more. What is not JSON leaves null, and
    // the empty text no value at all.
    bool parse(std::string_view text);
    std::string to_text() const;

    bool exists(Key key) const;
    JsonType type_of(Key key = {}) const;

    // A number is cut to 13 significant digits, unless the key begins with a bracket.
    std::string get_text(Key key, bool as_json = false) const;
    std::string get_json(Key key) const;
    double get_number(Key key) const;
    // A copy of the member, as if its JSON had been given to parse.
    MyqqJsonObject get_object(Key key) const;
    // A copy of the member as it is: a text stays a text, even if it holds JSON.
    MyqqJsonObject member(Key key) const;

    // Of an object's members or an array's elements, whose names are their indexes.
    int count(Key key = {}) const;
    int member_names(Texts& names, Key key = {}) const;

    // Walks that do `member` for everything inside in one pass; looking a member up by its name
    // would search its object each time. `elements` takes an array only.
    std::vector<MyqqJsonObject> elements(Key key = {}) const;
    std::vector<std::pair<std::string, MyqqJsonObject>> members(Key key = {}) const;

    // An empty JSON value counts as {}.
    bool set_value(Key key, std::string_view value, bool value_is_json = false);
    bool set_expression(Key key, std::string_view json);
    bool set_number(Key key, double number);
    bool remove(Key key);

    bool set_root(std::string_view value, bool value_is_json = false);
    // `array` gives [], `object` and `null` give {}, and any other type changes nothing.
    void reset_as(JsonType type);
    void clear() { reset_as(JsonType::object); }

    std::string array_get_text(int index, Key key = {}, bool as_json = false) const;
    MyqqJsonObject array_get_object(int index, Key key = {}) const;
    bool array_add(std::string_view value, Key key = {}, bool value_is_json = false);
    // These two work on the root.
    bool array_set(int index, std::string_view value, bool value_is_json = false);
    bool array_remove(int index);

private:
    static MyqqJsonObject object_of(const JsonValue* value);
    static MyqqJsonObject copy_of(const JsonValue* value);

    std::shared_ptr<JsonDocument> document_ = std::make_shared<JsonDocument>();
};

}  // namespace pelorin
