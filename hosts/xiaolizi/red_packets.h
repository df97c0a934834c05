// Xiaolizi: sending, finding and claiming red packets.
#pragma once

#include "hosts/xiaolizi/caller.h"
#include "hosts/xiaolizi/records.h"

namespace pelorin {

class XlzRedPackets : public virtual XlzCaller {
public:
    // To a group

    std::string group_normal_red_packet(
        Qq robot, int number1, int number2, GroupId group, Text text1, int option1, Text text2,
        int option2 = 0, Ref<HostRecord<XlzPayVerifyRecord>> verification = {}) const {
        return call<std::string>("群聊普通红包", robot, number1, number2, group, text1, option1,
                                 text2, option2, verification);
    }
    std::string group_lucky_red_packet(
        Qq robot, int number1, int number2, GroupId group, Text text1, int option1, Text text2,
        int option2 = 0, Ref<HostRecord<XlzPayVerifyRecord>> verification = {}) const {
        return call<std::string>("群聊拼手气红包", robot, number1, number2, group, text1, option1,
                                 text2, option2, verification);
    }
    std::string group_exclusive_red_packet(
        Qq robot, int number1, int number2, GroupId group, Text text1, Text text2, bool flag,
        Text text3, int option = 0, Ref<HostRecord<XlzPayVerifyRecord>> verification = {}) const {
        return call<std::string>("群聊专属红包", robot, number1, number2, group, text1, text2, flag,
                                 text3, option, verification);
    }
    std::string group_phrase_red_packet(
        Qq robot, int number1, int number2, GroupId group, Text text1, Text text2, int option = 0,
        Ref<HostRecord<XlzPayVerifyRecord>> verification = {}) const {
        return call<std::string>("群聊口令红包", robot, number1, number2, group, text1, text2,
                                 option, verification);
    }
    std::string group_drawing_red_packet(
        Qq robot, int number1, int number2, GroupId group, Text text1, Text text2, int option = 0,
        Ref<HostRecord<XlzPayVerifyRecord>> verification = {}) const {
        return call<std::string>("群聊画图红包", robot, number1, number2, group, text1, text2,
                                 option, verification);
    }
    std::string group_voice_red_packet(
        Qq robot, int number1, int number2, GroupId group, Text text1, Text text2, int option = 0,
        Ref<HostRecord<XlzPayVerifyRecord>> verification = {}) const {
        return call<std::string>("群聊语音红包", robot, number1, number2, group, text1, text2,
                                 option, verification);
    }
    std::string group_relay_red_packet(
        Qq robot, int number1, int number2, GroupId group, Text text1, Text text2, int option = 0,
        Ref<HostRecord<XlzPayVerifyRecord>> verification = {}) const {
        return call<std::string>("群聊接龙红包", robot, number1, number2, group, text1, text2,
                                 option, verification);
    }
    std::string group_rare_character_red_packet(
        Qq robot, int number1, int number2, GroupId group, Text text1, Text text2, int option = 0,
        Ref<HostRecord<XlzPayVerifyRecord>> verification = {}) const {
        return call<std::string>("群聊生僻字红包", robot, number1, number2, group, text1, text2,
                                 option, verification);
    }

    // To a friend

    std::string friend_normal_red_packet(
        Qq robot, int number1, int number2, Qq friend_qq, Text text1, int option1, Text text2,
        int option2 = 0, Ref<HostRecord<XlzPayVerifyRecord>> verification = {}) const {
        return call<std::string>("好友普通红包", robot, number1, number2, friend_qq, text1, option1,
                                 text2, option2, verification);
    }
    std::string friend_phrase_red_packet(
        Qq robot, int number1, int number2, Qq friend_qq, Text text1, Text text2, int option = 0,
        Ref<HostRecord<XlzPayVerifyRecord>> verification = {}) const {
        return call<std::string>("好友口令红包", robot, number1, number2, friend_qq, text1, text2,
                                 option, verification);
    }
    std::string friend_drawing_red_packet(
        Qq robot, int number1, int number2, Qq friend_qq, Text text1, Text text2, int option = 0,
        Ref<HostRecord<XlzPayVerifyRecord>> verification = {}) const {
        return call<std::string>("好友画图红包", robot, number1, number2, friend_qq, text1, text2,
                                 option, verification);
    }
    std::string friend_voice_red_packet(
        Qq robot, int number1, int number2, Qq friend_qq, Text text1, Text text2, int option = 0,
        Ref<HostRecord<XlzPayVerifyRecord>> verification = {}) const {
        return call<std::string>("好友语音红包", robot, number1, number2, friend_qq, text1, text2,
                                 option, verification);
    }
    std::string friend_relay_red_packet(
        Qq robot, int number1, int number2, Qq friend_qq, Text text1, Text text2, int option = 0,
        Ref<HostRecord<XlzPayVerifyRecord>> verification = {}) const {
        return call<std::string>("好友接龙红包", robot, number1, number2, friend_qq, text1, text2,
                                 option, verification);
    }
    std::string friend_rare_character_red_packet(
        Qq robot, int number1, int number2, Qq friend_qq, Text text1, Text text2, int option = 0,
        Ref<HostRecord<XlzPayVerifyRecord>> verification = {}) const {
        return call<std::string>("好友生僻字红包", robot, number1, number2, friend_qq, text1, text2,
                                 option, verification);
    }

    // To a discussion group

    std::string discussion_group_normal_red_packet(
        Qq robot, int number1, int number2, DiscussionId discussion, Text text1, int option1,
        Text text2, int option2 = 0, Ref<HostRecord<XlzPayVerifyRecord>> verification = {}) const {
        return call<std::string>("讨论组普通红包", robot, number1, number2, discussion, text1,
                                 option1, text2, option2, verification);
    }
    std::string discussion_group_lucky_red_packet(
        Qq robot, int number1, int number2, DiscussionId discussion, Text text1, int option1,
        Text text2, int option2 = 0, Ref<HostRecord<XlzPayVerifyRecord>> verification = {}) const {
        return call<std::string>("讨论组拼手气红包", robot, number1, number2, discussion, text1,
                                 option1, text2, option2, verification);
    }
    std::string discussion_group_exclusive_red_packet(
        Qq robot, int number1, int number2, DiscussionId discussion, Text text1, Text text2,
        bool flag, Text text3, int option = 0,
        Ref<HostRecord<XlzPayVerifyRecord>> verification = {}) const {
        return call<std::string>("讨论组专属红包", robot, number1, number2, discussion, text1,
                                 text2, flag, text3, option, verification);
    }
    std::string discussion_group_phrase_red_packet(
        Qq robot, int number1, int number2, DiscussionId discussion, Text text1, Text text2,
        int option = 0, Ref<HostRecord<XlzPayVerifyRecord>> verification = {}) const {
        return call<std::string>("讨论组口令红包", robot, number1, number2, discussion, text1,
                                 text2, option, verification);
    }
    std::string discussion_group_drawing_red_packet(
        Qq robot, int number1, int number2, DiscussionId discussion, Text text1, Text text2,
        int option = 0, Ref<HostRecord<XlzPayVerifyRecord>> verification = {}) const {
        return call<std::string>("讨论组画图红包", robot, number1, number2, discussion, text1,
                                 text2, option, verification);
    }
    std::string discussion_group_voice_red_packet(
        Qq robot, int number1, int number2, DiscussionId discussion, Text text1, Text text2,
        int option = 0, Ref<HostRecord<XlzPayVerifyRecord>> verification = {}) const {
        return call<std::string>("讨论组语音红包", robot, number1, number2, discussion, text1,
                                 text2, option, verification);
    }
    std::string discussion_group_relay_red_packet(
        Qq robot, int number1, int number2, DiscussionId discussion, Text text1, Text text2,
        int option = 0, Ref<HostRecord<XlzPayVerifyRecord>> verification = {}) const {
        return call<std::string>("讨论组接龙红包", robot, number1, number2, discussion, text1,
                                 text2, option, verification);
    }
    std::string discussion_group_rare_character_red_packet(
        Qq robot, int number1, int number2, DiscussionId discussion, Text text1, Text text2,
        int option = 0, Ref<HostRecord<XlzPayVerifyRecord>> verification = {}) const {
        return call<std::string>("讨论组生僻字红包", robot, number1, number2, discussion, text1,
                                 text2, option, verification);
    }

    // To a guild

    std::string send_guild_normal_red_packet(
        Qq robot, int number1, int number2, GuildId guild, ChannelId channel, Text text1,
        int option1, Text text2, int option2 = 0,
        Ref<HostRecord<XlzPayVerifyRecord>> verification = {}) const {
        return call<std::string>("频道普通红包", robot, number1, number2, guild, channel, text1,
                                 option1, text2, option2, verification);
    }
    std::string send_guild_lucky_red_packet(
        Qq robot, int number1, int number2, GuildId guild, ChannelId channel, Text text1,
        int option1, Text text2, int option2 = 0,
        Ref<HostRecord<XlzPayVerifyRecord>> verification = {}) const {
        return call<std::string>("频道拼手气红包", robot, number1, number2, guild, channel, text1,
                                 option1, text2, option2, verification);
    }
    std::string send_guild_exclusive_red_packet(
        Qq robot, int number1, int number2, GuildId guild, ChannelId channel,
        std::int64_t recipient, Text text1, Text text2, int option = 0,
        Ref<HostRecord<XlzPayVerifyRecord>> verification = {}) const {
        return call<std::string>("频道专属红包", robot, number1, number2, guild, channel, recipient,
                                 text1, text2, option, verification);
    }

    // Finding and claiming

    int get_unclaimed_group_red_packets(Qq robot, GroupId group,
                                        Ref<RecordArray<XlzRedPacketRecord>> packets) const {
        return call<int>("取群未领红包", robot, group, packets);
    }
    int get_unclaimed_discussion_group_red_packets(
        Qq robot, DiscussionId discussion, Ref<RecordArray<XlzRedPacketRecord>> packets) const {
        return call<int>("取讨论组未领红包", robot, discussion, packets);
    }
    std::string claim_private_normal_red_packet(Qq robot, std::int64_t value, Text packet,
                                                int option = 0) const {
        return call<std::string>("领取私聊普通红包", robot, value, packet, option);
    }
    std::string claim_group_exclusive_red_packet(Qq robot, GroupId group, std::int64_t value,
                                                 Text packet) const {
        return call<std::string>("领取群聊专属红包", robot, group, value, packet);
    }
    std::string claim_discussion_group_exclusive_red_packet(Qq robot, DiscussionId discussion,
                                                            std::int64_t value, Text packet) const {
        return call<std::string>("领取讨论组专属红包", robot, discussion, value, packet);
    }
    std::string claim_guild_exclusive_red_packet(Qq robot, GuildId guild, ChannelId channel,
                                                 std::int64_t value, Text packet) const {
        return call<std::string>("领取频道专属红包", robot, guild, channel, value, packet);
    }
    std::string get_guild_red_packet_pre_grab_token(Qq robot, GuildId guild, ChannelId channel,
                                                    Text text1, Text text2, Text text3,
                                                    std::int64_t value) const {
        return call<std::string>("取频道红包pre_grap_token", robot, guild, channel, text1, text2,
                                 text3, value);
    }
    std::string upload_group_voice_red_packet_voice(Qq robot, GroupId group, ByteView voice) const {
        return call<std::string>("上传群聊语音红包匹配语音", robot, group, voice);
    }
    std::string match_voice_red_packet(Qq robot, std::int64_t value1, Text text1, Text text2,
                                       Text text3, Text text4, std::int64_t value2,
                                       int option = 0) const {
        return call<std::string>("语音红包匹配", robot, value1, text1, text2, text3, text4, value2,
                                 option);
    }
    std::string get_red_packet_claim_details(Qq robot, std::int64_t value, Text packet,
                                             int number) const {
        return call<std::string>("获取红包领取详情", robot, value, packet, number);
    }
    std::string get_red_packet_claim_details_s(Qq robot, std::int64_t value1, std::int64_t value2,
                                               Text packet, int number, int option = 0) const {
        return call<std::string>("获取红包领取详情s", robot, value1, value2, packet, number,
                                 option);
    }
    std::string forward_red_packet(Qq robot, Text packet, std::int64_t recipient,
                                   int number) const {
        return call<std::string>("红包转发", robot, packet, recipient, number);
    }

    // Red-packet data

    std::string red_packet_data_encrypt(Text data, int number) const {
        return call<std::string>("红包数据加密", data, number);
    }
    std::string red_packet_data_decrypt(Text data, int option = 0) const {
        return call<std::string>("红包数据解密", data, option);
    }
    std::string compute_red_packet_msgno(std::int64_t value) const {
        return call<std::string>("红包msgno计算", value);
    }
};

}  // namespace pelorin
