// Local times as the settings files hold them: 2024年8月26日9时5分7秒, less the zeros at the end.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace pelorin {

std::string time_text(std::chrono::local_seconds time);
std::optional<std::chrono::local_seconds> read_time_text(std::string_view text);

}  // namespace pelorin
