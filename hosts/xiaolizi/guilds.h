// Xiaolizi: finding, joining and running guilds, and the robot's own guild profile.
#pragma once

#include "hosts/xiaolizi/caller.h"
#include "hosts/xiaolizi/records.h"

namespace pelorin {

class XlzGuilds : public virtual XlzCaller {
public:
    int search_guild(Qq robot, Text query, int option,
                     Ref<RecordArray<XlzGuildSearchRecord>> guilds) const {
        return call<int>("搜索频道", robot, query, option, guilds);
    }
    std::string get_guild_list_from_cache(Qq robot) const {
        return call<std::string>("取频道列表_从缓存", robot);
    }
    bool refresh_guild_list_cache(Qq robot) const { return call<bool>("刷新频道列表缓存", robot); }
    bool change_guild_order(Qq robot, Ref<Int64Array> guilds) const {
        return call<bool>("修改频道排序", robot, guilds);
    }
    bool get_guild_info(Qq robot, GuildId guild,
                        Ref<HostRecord<XlzGuildInfoRecord>> information) const {
        return call<bool>("取频道信息", robot, guild, information);
    }
    std::string get_guild_number(Qq robot, GuildId guild) const {
        return call<std::string>("取频道号", robot, guild);
    }
    std::string get_guild_name_from_cache(Text guild) const {
        return call<std::string>("取频道名称_从缓存", guild);
    }
    std::string get_guild_avatar(GuildId guild, bool flag = false) const {
        return call<std::string>("取频道头像", guild, flag);
    }
    std::string get_guild_cover(GuildId guild) const {
        return call<std::string>("取频道封面", guild);
    }
    std::string get_guild_share_link(Qq robot, GuildId guild) const {
        return call<std::string>("获取频道分享链接", robot, guild);
    }
    bool change_guild_name(Qq robot, GuildId guild, Text name, std::int64_t value = 0) const {
        return call<bool>("更改频道名称", robot, guild, name, value);
    }
    bool change_guild_introduction(Qq robot, GuildId guild, Text introduction) const {
        return call<bool>("修改频道简介", robot, guild, introduction);
    }

    // Joining and leaving

    bool get_guild_join_verification(Qq robot, GuildId guild, Ref<int> number,
                                     Ref<HostText> text = {}) const {
        return call<bool>("取频道加入验证方式", robot, guild, number, text);
    }
    bool set_guild_join_verification(Qq robot, GuildId guild, int option = 0, Text text1 = {},
                                     Text text2 = {}) const {
        return call<bool>("设置频道加入验证方式", robot, guild, option, text1, text2);
    }
    std::string apply_to_join_guild(Qq robot, int number, GuildId guild, Text text1,
                                    Text text2 = {}) const {
        return call<std::string>("申请加入频道", robot, number, guild, text1, text2);
    }
    bool handle_guild_join_request(Qq robot, Text request, int option = 0) const {
        return call<bool>("处理频道加入申请", robot, request, option);
    }
    bool quit_guild(Qq robot, GuildId guild) const { return call<bool>("退出频道", robot, guild); }

    // The robot's own profile

    bool set_my_guild_nickname(Qq robot, GuildId guild, Text nickname) const {
        return call<bool>("设置我的频道昵称", robot, guild, nickname);
    }
    bool change_my_guild_user_nickname(Qq robot, Text nickname) const {
        return call<bool>("修改我的频道用户信息_昵称", robot, nickname);
    }
    bool change_my_guild_user_gender(Qq robot, int gender = 0) const {
        return call<bool>("修改我的频道用户信息_性别", robot, gender);
    }
    bool change_my_guild_user_age(Qq robot, int age = 0) const {
        return call<bool>("修改我的频道用户信息_年龄", robot, age);
    }
    bool change_my_guild_user_location(Qq robot, int number1, Text text1, int number2, Text text2,
                                       int number3, Text text3) const {
        return call<bool>("修改我的频道用户信息_所在地", robot, number1, text1, number2, text2,
                          number3, text3);
    }
};

}  // namespace pelorin
