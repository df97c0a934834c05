#include "support/numbers.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "support/gbk.h"

namespace pelorin {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::string prepared(std::string_view text) {
    return gbk::to_half_width(gbk::trim_white_space(text));
}

template <class Integer>
Integer read_number(std::string_view text) {
    const std::string number = prepared(text);
    const bool has_plus = number.size() > 1 && number[0] == '+' && is_digit(number[1]);
    Integer value = 0;
    const auto read =
        std::from_chars(number.data() + has_plus, number.data() + number.size(), value);
    if (read.ec != std::errc::result_out_of_range) return value;
    using Limits = std::numeric_limits<Integer>;
    return number[0] == '-' ? Limits::min() : Limits::max();
}

}  // namespace

std::int64_t to_int64(std::string_view text) { return read_number<std::int64_t>(text); }

int to_int(std::string_view text) { return read_number<int>(text); }

bool starts_with_digit(std::string_view text) { return is_digit(prepared(text).c_str()[0]); }

bool is_decimal(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, is_digit);
}

}  // namespace pelorin
