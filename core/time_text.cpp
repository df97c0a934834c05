#include "core/time_text.h"

#include <array>

#include "support/gbk.h"
#include "support/numbers.h"

namespace pelorin {
namespace {

using namespace std::chrono;

using Fields = std::array<int, 6>;
constexpr std::string_view units[] = {"年", "月", "日", "时", "分", "秒"};
constexpr Fields largest = {9999, 12, 31, 23, 59, 59};
constexpr std::size_t date_fields = 3;

}  // namespace

std::string time_text(local_seconds time) {
    const local_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const auto second = static_cast<int>((time - midnight).count());
    const Fields fields = {static_cast<int>(date.year()),
                           static_cast<int>(static_cast<unsigned>(date.month())),
                           static_cast<int>(static_cast<unsigned>(date.day())),
                           second / 3600,
                           second / 60 % 60,
                           second % 60};
    std::size_t count = fields.size();
    while (count > date_fields && fields[count - 1] == 0) --count;

    std::string text;
    for (std::size_t i = 0; i < count; ++i) text.append(std::to_string(fields[i])).append(units[i]);
    return text;
}

std::optional<local_seconds> read_time_text(std::string_view text) {
    Fields fields{};
    for (std::size_t i = 0; i < fields.size() && !text.empty(); ++i) {
        const std::size_t unit = gbk::find(text, units[i]);
        if (unit == gbk::npos || !is_decimal(text.substr(0, unit))) return std::nullopt;
        fields[i] = to_int(text);
        if (fields[i] > largest[i]) return std::nullopt;
        text.remove_prefix(unit + units[i].size());
    }
    const year_month_day date = year(fields[0]) / fields[1] / fields[2];
    if (!date.ok() || !text.empty()) return std::nullopt;
    return local_days(date) + hours(fields[3]) + minutes(fields[4]) + seconds(fields[5]);
}

}  // namespace pelorin
