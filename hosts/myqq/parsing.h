// What the parsers of MyQQ's answers share. Not a part of the interface.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "hosts/myqq/json_object.h"
#include "hosts/myqq/records.h"
#include "support/gbk.h"
#include "support/numbers.h"

namespace pelorin {

// One record per line, with nothing but `field` filled.
template <class Record>
std::vector<Record> records_from_lines(std::string_view answer, std::string Record::*field) {
    std::vector<Record> records;
    for (std::string_view line : gbk::split_views(answer, crlf)) {
        records.emplace_back().*field = line;
    }
    return records;
}

// One record per element of the array at `key`, as `read` makes it.
template <class Read>
auto records_from_array(const MyqqJsonObject& parent, std::string_view key, Read read) {
    std::vector<decltype(read(parent))> records;
    for (const MyqqJsonObject& element : parent.elements(key)) records.push_back(read(element));
    return records;
}

// Parses an answer that may be escaped as a whole, and replaces it by its unescaped form.
MyqqJsonObject parse_and_unescape(std::string& answer);

// A member as JSON, which gives the bare digits of a number whether or not the host quoted it.
// Any other text gives "null", and a missing member the empty text.
inline std::string read_value(const MyqqJsonObject& parent, std::string_view key) {
    return parent.get_object(key).to_text();
}
inline int read_int(const MyqqJsonObject& parent, std::string_view key) {
    return to_int(read_value(parent, key));
}
inline std::int64_t read_int64(const MyqqJsonObject& parent, std::string_view key) {
    return to_int64(read_value(parent, key));
}
inline bool read_flag(const MyqqJsonObject& parent, std::string_view key) {
    return read_value(parent, key) == "1";
}

// The administrator list and the group settings describe an administrator alike.
MyqqAdminRecord read_admin(const MyqqJsonObject& admin);

}  // namespace pelorin
