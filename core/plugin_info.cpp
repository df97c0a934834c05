#include "core/plugin_info.h"

#include "core/plugin_info_builder.h"
#include "support/json_object.h"
#include "support/product.h"

namespace pelorin {
namespace {

struct PluginInfoTexts {
    std::string name = product_name;
    std::string version = "1.2";
    std::string author = "Pelorin";
    std::string description = "Pelorin云端，只为群发而生\r\n适配：小栗子、Dr、Myqq、小狐（新图床）";
    std::string key;
    std::string sdk;
};

std::string build_info_text_dr(const PluginInfoTexts& info) {
    return "插件名称{" + info.name + "}\r\n插件版本{" + info.version + "}\r\n插件作者{" +
           info.author + "}\r\n插件说明{" + info.description + "}\r\n插件skey{" + info.key +
           "}\r\n插件sdk{" + info.sdk + "}";
}

std::string build_info_json_myqq(const PluginInfoTexts& info) {
    JsonObject json;
    json.set_value("name", info.name);
    json.set_value("author", info.author);
    json.set_value("description", gbk::replace_all(info.description, crlf, "\\n"));
    json.set_value("version", info.version);
    json.set_value("skey", info.key);
    json.set_value("sdk", info.sdk);
    return json.to_text();
}

}  // namespace

std::string plugin_info_xlz(const XlzCallbacks& callbacks) {
    PluginInfoTexts info;
    PluginInfoBuilder builder;
    builder.set_name(info.name);
    builder.set_author(info.author);
    builder.set_description(info.description);
    builder.set_version(info.version);
    builder.set_enable_callback(callbacks.enable);
    builder.set_disable_callback(callbacks.disable);
    builder.set_unload_callback(callbacks.unload);
    builder.set_settings_callback(callbacks.settings);
    builder.set_private_message_callback(callbacks.private_message);
    builder.set_group_message_callback(callbacks.group_message);
    builder.set_channel_callback(callbacks.channel);
    builder.set_event_callback(callbacks.event);
    builder.add_all_permissions("这是申请所有权限的例子");
    return builder.build_json();
}

std::string plugin_info_dr() { return build_info_text_dr({.key = PELORIN_DR_KEY, .sdk = "S1"}); }

std::string plugin_info_myqq() {
    return build_info_json_myqq({.key = PELORIN_MYQQ_KEY, .sdk = "S2"});
}

}  // namespace pelorin
