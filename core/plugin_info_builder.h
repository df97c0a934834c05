// Writes the JSON text with which a plug-in introduces itself to Xiaolizi.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace pelorin {

class PluginInfoBuilder {
public:
    // Takes out what a file name or a JSON text could not hold, in the caller's variable too.
    static std::string strip_name_chars(std::string& name);
    static std::string escape_json_text(std::string_view text);

    void set_name(std::string& name) { name_ = strip_name_chars(name); }
    void set_author(std::string_view text) { author_ = escape_json_text(text); }
    void set_version(std::string_view text) { version_ = escape_json_text(text); }
    void set_description(std::string_view text) { description_ = escape_json_text(text); }

    void set_getticket_callback(int address) { getticket_ = address; }
    void set_getvefcode_callback(int address) { getvefcode_ = address; }
    void set_enable_callback(int address) { enable_ = address; }
    void set_disable_callback(int address) { disable_ = address; }
    void set_unload_callback(int address) { unload_ = address; }
    void set_settings_callback(int address) { settings_ = address; }
    void set_private_message_callback(int address) { private_message_ = address; }
    void set_group_message_callback(int address) { group_message_ = address; }
    void set_channel_callback(int address) { channel_ = address; }
    void set_event_callback(int address) { event_ = address; }
    void set_pm_deal_callback(int address) { pm_deal_ = address; }

    // `index` counts the permission names from 1. A bad index or a blank description adds nothing.
    void add_permission(int index, std::string_view description);
    int add_permissions(std::span<const int> indexes, std::string_view description);
    void add_all_permissions(std::string_view description);

    std::string build_json() const;

private:
    std::string name_;
    std::string author_;
    std::string version_;
    std::string description_;
    int getticket_ = 0;
    int getvefcode_ = 0;
    int enable_ = 0;
    int disable_ = 0;
    int unload_ = 0;
    int settings_ = 0;
    int private_message_ = 0;
    int group_message_ = 0;
    int channel_ = 0;
    int event_ = 0;
    int pm_deal_ = 0;
    std::string permissions_;
};

}  // namespace pelorin
