// Xiaolizi: uploading pictures and short videos, and finding where to download them.
#pragma once

#include "hosts/xiaolizi/caller.h"
#include "hosts/xiaolizi/text_codes.h"

namespace pelorin {

class XlzMedia : public virtual XlzCaller {
public:
    std::string upload_friend_picture(Qq robot, Qq friend_qq, bool flag, ByteView picture) const {
        return call<std::string>("上传好友图片", robot, friend_qq, flag, picture);
    }
    std::string upload_group_picture(Qq robot, GroupId group, bool flag, ByteView picture) const {
        return call<std::string>("上传群图片", robot, group, flag, picture);
    }
    // The size and the cartoon flag are not sent: they go into the code that comes back.
    std::string upload_guild_picture(Qq robot, GuildId guild, ChannelId channel, ByteView picture,
                                     int width = 0, int height = 0, bool cartoon = false) const {
        return with_code_fields(call<std::string>("上传频道图片", robot, guild, channel, picture),
                                ",wide=" + std::to_string(width) +
                                    ",high=" + std::to_string(height) +
                                    (cartoon ? ",cartoon=true" : ",cartoon=false"));
    }
    std::string upload_doodle(Qq robot, int option, Ref<HostBytes> doodle) const {
        return call<std::string>("上传涂鸦", robot, option, doodle);
    }
    std::string get_picture_download_address(Text picture, std::int64_t value1,
                                             std::int64_t value2) const {
        return call<std::string>("取图片下载地址", picture, value1, value2);
    }
    std::string get_group_picture_download_link(Qq robot, GroupId group, Text picture) const {
        return call<std::string>("取群聊图片下载链接", robot, group, picture);
    }
    std::string get_big_emoji_picture_download_address(Text emoji, int option1 = 0,
                                                       int option2 = 0) const {
        return call<std::string>("取大表情图片下载地址", emoji, option1, option2);
    }
    std::string search_sticker_packs(Qq robot, Text query) const {
        return call<std::string>("搜索表情包", robot, query);
    }
    bool extract_picture_text(Qq robot, Text picture, Ref<HostText> extracted) const {
        return call<bool>("提取图片文字", robot, picture, extracted);
    }

    // Short videos

    std::string upload_short_video(Qq robot, std::int64_t value, Text text, ByteView bytes) const {
        return call<std::string>("上传小视频", robot, value, text, bytes);
    }
    std::string upload_friend_short_video(Qq robot, Qq friend_qq, Text video) const {
        return call<std::string>("上传好友小视频", robot, friend_qq, video);
    }
    std::string get_group_short_video_download_address(Qq robot, std::int64_t value1,
                                                       std::int64_t value2, Text text1, Text text2,
                                                       Text text3) const {
        return call<std::string>("取群小视频下载地址", robot, value1, value2, text1, text2, text3);
    }
    std::string get_group_short_video_download_link(Qq robot, GroupId group, Text video) const {
        return call<std::string>("取群聊小视频下载链接", robot, group, video);
    }
    std::string get_private_short_video_download_address(Qq robot, std::int64_t value, Text text1,
                                                         Text text2, Text text3) const {
        return call<std::string>("取私聊小视频下载地址", robot, value, text1, text2, text3);
    }
};

}  // namespace pelorin
