#include "support/json_text.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "support/encodings.h"
#include "support/escapes.h"
#include "support/hex.h"

namespace pelorin {
namespace {

// Builds the value from the parser's events. The library's own builder knows no depth limit, and
// searches the whole object for every member that it adds.
class Builder final : public nlohmann::json_sax<JsonValue> {
public:
    explicit Builder(std::string_view text) : text_(text) {}

    bool null() override { return add(nullptr); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(number_integer_t value) override { return add(value); }
    bool number_unsigned(number_unsigned_t value) override { return add(value); }
    bool number_float(number_float_t value, const string_t&) override { return add(value); }
    bool string(string_t& value) override { return add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(); }
    bool start_array(std::size_t) override { return open(); }

    bool key(string_t& name) override {
        // Of two members with one name, the first gives the place and the last the value.
        Level& level = levels_.back();
        const auto [entry, is_new] = level.places.try_emplace(name, level.names.size());
        if (is_new) level.names.push_back(std::move(name));
        level.next = entry->second;
        return true;
    }

    bool end_object() override {
        Level level = close();
        JsonValue::object_t members;
        members.reserve(level.names.size());
        for (std::size_t i = 0; i < level.names.size(); ++i) {
            members.emplace_back(std::move(level.names[i]), std::move(level.values[i]));
        }
        JsonValue object = JsonValue::object();
        object.get_ref<JsonValue::object_t&>().swap(members);
        return add(std::move(object));
    }

    bool end_array() override { return add(close().values); }

    bool parse_error(std::size_t position, const std::string& token,
                     const JsonValue::exception& cause) override {
        const std::string_view read = text_.substr(0, position);
        fail(cause.id, utf8_to_gb18030(cause.what()));
        error.text = utf8_to_gb18030(token);
        error.line = std::ranges::count(read, '\n') + 1;
        error.column = static_cast<int>(position - (read.rfind('\n') + 1));
        return false;
    }

    JsonValue take_result() { return std::move(levels_.front().values.front()); }

    JsonError error;

private:
    struct Level {
        JsonValue::array_t values;
        std::vector<std::string> names;
        std::unordered_map<std::string, std::size_t> places;
        std::size_t next = 0;
    };

    bool add(JsonValue value) {
        Level& level = levels_.back();
        if (level.next == level.values.size()) level.values.emplace_back();
        level.values[level.next++] = std::move(value);
        return true;
    }

    bool open() {
        if (levels_.size() > max_json_depth) return fail(-1, "nested too deeply");
        levels_.emplace_back();
        return true;
    }

    Level close() {
        Level level = std::move(levels_.back());
        levels_.pop_back();
        return level;
    }

    bool fail(int number, std::string description) {
        error.number = number;
        error.source = "JSON";
        error.description = std::move(description);
        return false;
    }

    std::string_view text_;
    std::vector<Level> levels_{1};  // The first receives the result.
};

// A nickname that was cut inside an emoji leaves half a surrogate pair, for which the parser would
// reject the whole document. Such a half becomes a question mark.
void mend_lone_surrogates(std::string& utf8) {
    const std::string_view text = utf8;
    const auto unit_at = [&](std::size_t at) {
        return text.substr(at).starts_with("\\u") ? hex_value_at(text, at + 2, 4) : -1;
    };
    for (std::size_t at = 0; (at = text.find('\\', at)) != text.npos; at += 2) {
        const int unit = unit_at(at);
        if (!is_surrogate(unit)) continue;
        if (!is_low_surrogate(unit) && is_low_surrogate(unit_at(at + 6))) {
            at += 6;
        } else {
            std::ranges::copy(std::string_view("003F"), &utf8[at + 2]);
        }
    }
}

// The shortest digits that read back as the number, with an exponent only beyond 1e21 and 1e-7.
std::string float_text(double number) {
    if (number == 0) return "0";
    char buffer[64];
    const auto written = [&](std::chars_format format) {
        return std::string(buffer, std::to_chars(buffer, std::end(buffer), number, format).ptr);
    };
    std::string text = written(std::chars_format::scientific);
    if (std::abs(number) >= 1e-6 && std::abs(number) < 1e21) {
        std::string fixed = written(std::chars_format::fixed);
        if (std::abs(number) < 1e16) return fixed;
        // Here the fixed form spells out the binary value, past the digits that count.
        text.erase(text.find('e'));
        std::erase(text, '.');
        text.resize(fixed.size(), '0');
    }
    if (const std::size_t at = text.find("e-0"); at != text.npos) text.erase(at + 2, 1);
    return text;
}

void write(const JsonValue& value, std::string& out) {
    if (!value.is_structured()) {
        out += value.is_number_float()
                   ? float_text(value.get<double>())
                   : value.dump(-1, ' ', false, JsonValue::error_handler_t::replace);
        return;
    }
    out += value.is_object() ? '{' : '[';
    for (auto item = value.begin(); item != value.end(); ++item) {
        if (item != value.begin()) out += ',';
        if (value.is_object()) {
            write(item.key(), out);
            out += ':';
        }
        write(*item, out);
    }
    out += value.is_object() ? '}' : ']';
}

std::string stringify(const JsonValue& value) {
    std::string text;
    write(value, text);
    return text;
}

std::string plain_text(const JsonValue& value) {
    if (value.is_null()) return {};
    if (value.is_string()) return value.get<std::string>();
    if (value.is_object()) return "[object Object]";
    if (!value.is_array()) return stringify(value);
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i)
        text += (i > 0 ? "," : "") + plain_text(value[i]);
    return text;
}

}  // namespace

std::optional<JsonValue> parse_json(std::string_view text, JsonError* error) {
    std::string utf8 = gb18030_to_utf8(text);
    mend_lone_surrogates(utf8);
    Builder builder(utf8);
    const bool parsed = JsonValue::sax_parse(utf8, &builder);
    if (error) *error = builder.error;
    if (!parsed) return std::nullopt;
    return std::optional<JsonValue>(std::in_place, builder.take_result());
}

std::optional<JsonValue> json_string(std::string_view text) {
    std::string utf8 = gb18030_to_utf8(text);
    if (utf8.empty() && !text.empty()) return std::nullopt;
    return std::optional<JsonValue>(std::in_place, std::move(utf8));
}

std::optional<JsonValue> json_value(std::string_view text, bool is_json) {
    return is_json ? parse_json(text) : json_string(text);
}

std::optional<JsonValue> json_number(double number) {
    return parse_json(short_number_text(number));
}

std::string short_number_text(double number) {
    char buffer[32];
    return {buffer,
            std::to_chars(buffer, std::end(buffer), number, std::chars_format::general, 13).ptr};
}

std::string text_of(const JsonValue* value, bool as_json) {
    return value ? utf8_to_gb18030(as_json ? stringify(*value) : plain_text(*value)) : "";
}

}  // namespace pelorin
