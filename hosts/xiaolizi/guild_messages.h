// Xiaolizi: the messages, posts and files of a guild, and private messages between its users.
#pragma once

#include "hosts/xiaolizi/caller.h"
#include "hosts/xiaolizi/records.h"
#include "support/numbers.h"

namespace pelorin {

class XlzGuildMessages : public virtual XlzCaller {
public:
    std::string send_guild_message(Qq robot, GuildId guild, ChannelId channel, Text content) const {
        return call<std::string>("发送频道消息", robot, guild, channel, content);
    }
    std::string recall_guild_message(Qq robot, GuildId guild, ChannelId channel,
                                     int message) const {
        return call<std::string>("撤回频道消息", robot, guild, channel, message);
    }
    bool change_guild_message_content(int number, Text content) const {
        return call<bool>("更改频道消息内容", number, content);
    }
    bool stick_emoji_to_guild_message(Qq robot, GuildId guild, ChannelId channel, int message,
                                      Text emoji, bool flag1 = false, bool flag2 = false) const {
        return call<bool>("频道消息粘贴表情", robot, guild, channel, message, emoji, flag1, flag2);
    }
    bool set_channel_essence_message(Qq robot, GuildId guild, ChannelId channel, int message,
                                     bool flag = false) const {
        return call<bool>("设置子频道精华消息", robot, guild, channel, message, flag);
    }
    bool set_guild_global_announcement_from_message(Qq robot, GuildId guild, ChannelId channel,
                                                    int message) const {
        return call<bool>("设置频道全局公告_指定消息", robot, guild, channel, message);
    }
    bool share_music_to_guild(Qq robot, GuildId guild, ChannelId channel, Text text1, Text text2,
                              Text text3, Text text4, Text text5 = {}, int option = 0) const {
        return call<bool>("分享音乐_频道", robot, guild, channel, text1, text2, text3, text4, text5,
                          option);
    }
    int get_topic_channel_post_list(Qq robot, GuildId guild, ChannelId channel,
                                    Ref<RecordArray<XlzTopicPostRecord>> posts,
                                    Ref<HostText> text = {}) const {
        return call<int>("取话题子频道帖子列表", robot, guild, channel, posts, text);
    }
    // The host takes these in another order.
    std::string upload_guild_file(Qq robot, GuildId guild, ChannelId channel, Text file,
                                  int option1 = 0, int option2 = 0, int option3 = 0) const {
        return call<std::string>("上传频道文件", robot, file, guild, channel, option2, option3,
                                 option1);
    }
    std::string get_guild_file_download_address(Qq robot, GuildId guild, ChannelId channel,
                                                Text text1, Text text2) const {
        return call<std::string>("取频道文件下载地址", robot, guild, channel, text1, text2);
    }

    // Private messages

    // The host writes the two ids as texts. One that it does not write, or that is no number, is 0.
    bool get_private_channel_id(Qq robot, std::int64_t value1, std::int64_t value2,
                                Ref<std::int64_t> id1, Ref<std::int64_t> id2) const {
        HostText text1;
        HostText text2;
        const bool found =
            call<bool>("取私信频道Id", robot, value1, value2, Ref(text1), Ref(text2));
        id1.get() = to_int64(text1.str());
        id2.get() = to_int64(text2.str());
        return found;
    }
    std::string get_private_channel_list_from_cache(Qq robot) const {
        return call<std::string>("取私信频道列表_从缓存", robot);
    }
    std::string send_guild_private_message(Qq robot, std::int64_t value1, std::int64_t value2,
                                           Text content) const {
        return call<std::string>("发送频道私信消息", robot, value1, value2, content);
    }
    std::string recall_guild_private_message(Qq robot, std::int64_t value1, std::int64_t value2,
                                             int message) const {
        return call<std::string>("撤回频道私信消息", robot, value1, value2, message);
    }
    bool set_allow_private_messages_to_me(Qq robot, bool flag = false) const {
        return call<bool>("设置是否允许别人私信我", robot, flag);
    }
    bool block_guild_user_private_messages(Qq robot, std::int64_t user, bool flag = false) const {
        return call<bool>("屏蔽频道用户私信", robot, user, flag);
    }
    bool set_guild_user_private_messages_do_not_disturb(Qq robot, std::int64_t user,
                                                        bool flag = false) const {
        return call<bool>("频道用户私信免打扰", robot, user, flag);
    }
};

}  // namespace pelorin
