// Xiaolizi: sending, forwarding and recalling messages.
#pragma once

#include "hosts/xiaolizi/caller.h"
#include "hosts/xiaolizi/records.h"

namespace pelorin {

class XlzMessages : public virtual XlzCaller {
public:
    std::string send_group_message(Qq robot, GroupId group, Text content, bool flag = false) const {
        return call<std::string>("发送群消息", robot, group, content, flag);
    }
    std::string send_group_json_message(Qq robot, GroupId group, Text json,
                                        bool flag = false) const {
        return call<std::string>("发送群json消息", robot, group, json, flag);
    }
    std::string send_group_xml_message(Qq robot, GroupId group, Text xml, bool flag = false) const {
        return call<std::string>("发送群xml消息", robot, group, xml, flag);
    }
    bool recall_group_message(Qq robot, GroupId group, std::int64_t value, int number) const {
        return call<bool>("撤回消息_群聊", robot, group, value, number);
    }
    std::string recall_group_message_s(Qq robot, GroupId group, std::int64_t value,
                                       int number) const {
        return call<std::string>("撤回消息_群聊s", robot, group, value, number);
    }
    bool change_group_message_content(int number, Text content) const {
        return call<bool>("更改群聊消息内容", number, content);
    }

    // Private chats

    std::string send_friend_message(Qq robot, Qq friend_qq, Text content,
                                    Ref<std::int64_t> value = {}, Ref<int> number = {}) const {
        return call<std::string>("发送好友消息", robot, friend_qq, content, value, number);
    }
    std::string send_friend_json_message(Qq robot, Qq friend_qq, Text json,
                                         Ref<std::int64_t> value = {}, Ref<int> number = {}) const {
        return call<std::string>("发送好友json消息", robot, friend_qq, json, value, number);
    }
    std::string send_friend_xml_message(Qq robot, Qq friend_qq, Text xml,
                                        Ref<std::int64_t> value = {}, Ref<int> number = {}) const {
        return call<std::string>("发送好友xml消息", robot, friend_qq, xml, value, number);
    }
    std::string send_group_temporary_message(Qq robot, GroupId group, Qq member, Text content,
                                             Ref<std::int64_t> value = {},
                                             Ref<int> number = {}) const {
        return call<std::string>("发送群临时消息", robot, group, member, content, value, number);
    }
    bool send_typing_state(Qq robot, std::int64_t recipient, int state = 0) const {
        return call<bool>("发送输入状态", robot, recipient, state);
    }
    bool recall_own_private_message(Qq robot, std::int64_t recipient, std::int64_t value,
                                    int number1, int number2) const {
        return call<bool>("撤回消息_私聊本身", robot, recipient, value, number1, number2);
    }
    bool change_private_message_content(int number, Text content) const {
        return call<bool>("更改私聊消息内容", number, content);
    }

    // Consultations, verification conversations and subscription accounts

    int is_qq_consultation_enabled(Qq robot, Qq account) const {
        return call<int>("是否已开启QQ咨询", robot, account);
    }
    std::string send_qq_consultation_conversation(Qq robot, std::int64_t recipient, Text content,
                                                  Ref<std::int64_t> value = {},
                                                  Ref<int> number = {}) const {
        return call<std::string>("发送QQ咨询会话", robot, recipient, content, value, number);
    }
    std::string reply_qq_consultation_conversation(Qq robot, std::int64_t recipient,
                                                   Ref<HostBytes> bytes, Text content,
                                                   Ref<std::int64_t> value = {},
                                                   Ref<int> number = {}) const {
        return call<std::string>("回复QQ咨询会话", robot, recipient, bytes, content, value, number);
    }
    std::string send_verification_conversation_message(Qq robot, std::int64_t recipient,
                                                       Text content, Ref<std::int64_t> value = {},
                                                       Ref<int> number = {}) const {
        return call<std::string>("发送验证消息会话消息", robot, recipient, content, value, number);
    }
    std::string reply_verification_conversation_message(Qq robot, std::int64_t recipient,
                                                        Ref<HostBytes> bytes, Text content,
                                                        Ref<std::int64_t> value = {},
                                                        Ref<int> number = {}) const {
        return call<std::string>("回复验证消息会话消息", robot, recipient, bytes, content, value,
                                 number);
    }
    int get_subscription_account_list(
        Qq robot, Ref<RecordArray<XlzSubscriptionAccountRecord>> accounts) const {
        return call<int>("取订阅号列表", robot, accounts);
    }
    std::string send_subscription_account_private_message(Qq robot, std::int64_t recipient,
                                                          Text content,
                                                          Ref<std::int64_t> value = {},
                                                          Ref<int> number = {}) const {
        return call<std::string>("发送订阅号私聊消息", robot, recipient, content, value, number);
    }

    // Forwarded chat records

    std::string merge_forward_to_friend(Qq robot, Qq friend_qq,
                                        Ref<RecordArray<XlzForwardedMessageRecord>> messages,
                                        Ref<std::int64_t> value = {}, Ref<int> number = {},
                                        Text text = {}) const {
        return call<std::string>("消息合并转发至好友", robot, friend_qq, messages, value, number,
                                 text);
    }
    std::string merge_forward_to_group(Qq robot, GroupId group,
                                       Ref<RecordArray<XlzForwardedMessageRecord>> messages,
                                       bool flag = false, Text text = {}) const {
        return call<std::string>("消息合并转发至群", robot, group, messages, flag, text);
    }
    std::string upload_forwarded_message(Qq robot, Text text1, Text text2, Text text3) const {
        return call<std::string>("上传合并转发消息", robot, text1, text2, text3);
    }
    void view_forwarded_chat_record(Qq robot, Text text,
                                    Ref<RecordArray<XlzForwardedMessageRecord>> messages) const {
        call<void>("查看转发聊天记录内容", robot, text, messages);
    }
    std::string get_forwarded_message_content(Qq robot, Text text) const {
        return call<std::string>("取合并转发消息内容", robot, text);
    }
};

}  // namespace pelorin
