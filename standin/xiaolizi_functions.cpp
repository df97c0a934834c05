#include "standin/xiaolizi_functions.h"

#include "standin/world.h"

namespace standin {
namespace {

// Some of these remove their arguments and some do not: a plug-in has to cope with both.

const char* __stdcall output_log(const char* key, const char* text, int colour, int background) {
    world().note("输出日志", key, text, colour, background);
    world().log(World::shown(text));
    return nullptr;
}

const char* __stdcall send_group_message(const char* key, std::int64_t robot, std::int64_t group,
                                         const char* text, int flag) {
    world().note("发送群消息", key, robot, group, text, flag);
    world().send(World::shown(group), World::shown(text));
    return "{}";
}

const char* get_framework_qq(const char* key) {
    world().note("取框架QQ", key);
    return answer(R"({"QQlist":{"99999":{"登录信息":"未登录"},")" + world().robot +
                  R"(":{"登录信息":"登录成功"}}})");
}

int get_group_list(const char* key, std::int64_t robot, void** groups) {
    world().note("取群列表", key, robot);
    return store_groups(groups, 216, 8);
}

void __stdcall handle_group_verification(const char* key, std::int64_t robot, std::int64_t group,
                                         std::int64_t qq, std::int64_t request, int decision,
                                         int event_type, const char* reason) {
    world().note("处理群验证事件", key, robot, group, qq, request, decision, event_type, reason);
}

int set_group_message_receive(const char* key, std::int64_t robot, std::int64_t group, int state) {
    world().note("置群消息接收", key, robot, group, state);
    return 1;
}

const char* __stdcall build_card_code(const char* key, const char* card, int option) {
    world().note("构造卡片消息文本代码", key, card, option);
    return answer("[card,val=" + World::shown(card) + "]");
}

template <class Function>
std::string entry(const std::string& name, Function* function) {
    return "\"" + name + "\":" + std::to_string(reinterpret_cast<std::intptr_t>(function));
}

}  // namespace

std::string xiaolizi_function_list() {
    std::string list =
        "{" + entry("输出日志", output_log) + "," + entry("发送群消息", send_group_message) + ",";
    // The real list names some four hundred functions, and every look-up has to pass them by.
    for (int i = 0; i < 400; ++i) list += "\"未使用的函数" + std::to_string(i) + "\":0,";
    return list + entry("取框架QQ", get_framework_qq) + "," + entry("取群列表", get_group_list) +
           "," + entry("处理群验证事件", handle_group_verification) + "," +
           entry("置群消息接收", set_group_message_receive) + "," +
           entry("构造卡片消息文本代码", build_card_code) + "}";
}

}  // namespace standin
