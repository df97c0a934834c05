// A JSON document that is read and changed by path, with GBK texts on the outside. It starts as {}.
//
// A path is a member expression such as a.b[0]['c']; the empty path is the whole document, and
// "da" may stand in front of a member that exists. What fails gives false, 0 or the empty text.
//
// Backslash protection: a backslash in a text given to set_value reaches the JSON text undoubled,
// so a caller can write JSON escapes itself. Copies share one document.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "support/json_document.h"

namespace pelorin {

class JsonObject {
public:
    using Path = std::string_view;

    // Gives this object a new, empty document; copies made earlier keep the old one. So does parse.
    void create_engine() { document_ = std::make_shared<JsonDocument>(); }
    std::shared_ptr<JsonDocument> script_engine() const { return document_; }

    bool parse(std::string_view text, bool literal = false, JsonError* error = nullptr);
    bool clear();
    std::string to_text() const { return get_json(); }

    // Puts the root's name in front of `path` where it is missing. True when the member exists.
    bool resolve_path(std::string& path) const;
    bool exists(Path path = {}) const;
    JsonType type_of(Path path = {}) const;

    std::string get_text(Path path = {}, bool as_json = false) const;
    std::string get_json(Path path = {}) const { return get_text(path, true); }
    double get_number(Path path = {}) const;
    JsonObject get_object(Path path = {}) const;
    int member_names(Texts& names, Path path = {}) const;
    // The texts, numbers and truth values among the members.
    int leaf_values(Texts& values, Path path = {}, bool recursive = false) const;

    // A JSON value is merged into a member that is an object; an empty one counts as {}.
    bool set_value(Path path = {}, std::string_view value = {}, bool value_is_json = false);
    bool set_expression(Path path = {}, std::string_view json = {});
    bool set_number(Path path = {}, double number = 0);
    bool remove(Path path = {});

    int array_count(Path path = {}) const;
    std::string array_get_text(int index = 0, Path path = {}, bool as_json = false) const;
    JsonObject array_get_object(int index = 0, Path path = {}) const;
    bool array_add(std::string_view value = {}, Path path = {}, bool value_is_json = false,
                   bool at_front = false);
    bool array_set(int index = 0, Path path = {}, std::string_view value = {},
                   bool value_is_json = false);
    bool array_remove(int index = 0, Path path = {});

private:
    JsonPath locate(Path path) const;

    std::shared_ptr<JsonDocument> document_ = std::make_shared<JsonDocument>();
};

}  // namespace pelorin
