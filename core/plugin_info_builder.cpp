#include "core/plugin_info_builder.h"

#include "core/permission_names.h"
#include "support/gbk.h"

namespace pelorin {
namespace {

constexpr int permission_count = std::ssize(permission_names);

std::string in_quotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

void add_member(std::string& members, std::string_view name, const std::string& value) {
    members += (members.empty() ? "" : ",") + in_quotes(name) + ":" + value;
}

}  // namespace

std::string PluginInfoBuilder::strip_name_chars(std::string& name) {
    for (const char unwanted : std::string_view("/\\:*?\"<>|'\r\n")) {
        name = gbk::replace_all(name, {&unwanted, 1}, "");
    }
    return name;
}

std::string PluginInfoBuilder::escape_json_text(std::string_view text) {
    std::string escaped = gbk::replace_all(text, "\\", "\\\\");
    escaped = gbk::replace_all(escaped, "\"", "\\\"");
    escaped = gbk::replace_all(escaped, "\r", "\\r");
    return gbk::replace_all(escaped, "\n", "\\n");
}

void PluginInfoBuilder::add_permission(int index, std::string_view description) {
    const std::string text = escape_json_text(gbk::trim_spaces(description));
    if (index < 1 || index > permission_count || text.empty()) return;
    add_member(permissions_, permission_names[index - 1], "{\"desc\":" + in_quotes(text) + "}");
}

int PluginInfoBuilder::add_permissions(std::span<const int> indexes, std::string_view description) {
    for (const int index : indexes) add_permission(index, description);
    return std::ssize(indexes);
}

void PluginInfoBuilder::add_all_permissions(std::string_view description) {
    for (int index = 1; index <= permission_count; ++index) add_permission(index, description);
}

std::string PluginInfoBuilder::build_json() const {
    const std::pair<const char*, std::string_view> texts[] = {
        {"sdkv", "5.1.7"},  {"appname", name_},         {"author", author_},
        {"appv", version_}, {"describe", description_},
    };
    const std::pair<const char*, int> addresses[] = {
        {"getticketaddres", getticket_},
        {"getvefcodeaddres", getvefcode_},
        {"useproaddres", enable_},
        {"banproaddres", disable_},
        {"unitproaddres", unload_},
        {"setproaddres", settings_},
        {"friendmsaddres", private_message_},
        {"groupmsaddres", group_message_},
        {"ChannelFunc", channel_},
        {"eventmsaddres", event_},
        {"PmDealFunc", pm_deal_},
    };
    std::string members;
    for (const auto& [name, text] : texts) add_member(members, name, in_quotes(text));
    for (const auto& [name, address] : addresses)
        add_member(members, name, std::to_string(address));
    add_member(members, "data", "{\"needapilist\":{" + permissions_ + "}}");
    return "{" + members + "}";
}

}  // namespace pelorin
