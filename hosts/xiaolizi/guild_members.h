// Xiaolizi: the members of a guild and their roles.
#pragma once

#include "hosts/xiaolizi/caller.h"
#include "hosts/xiaolizi/records.h"

namespace pelorin {

class XlzGuildMembers : public virtual XlzCaller {
public:
    int get_guild_member_list(Qq robot, GuildId guild,
                              Ref<RecordArray<XlzGuildMemberRecord>> members, Ref<int> number = {},
                              Ref<HostText> text = {}) const {
        return call<int>("获取频道成员列表", robot, guild, members, number, text);
    }
    bool get_guild_user_info(Qq robot, std::int64_t user,
                             Ref<HostRecord<XlzGuildUserInfoRecord>> information) const {
        return call<bool>("取频道用户资料", robot, user, information);
    }
    int get_guild_user_personal_profile(Qq robot, std::int64_t user,
                                        Ref<RecordArray<XlzGuildUserProfileRecord>> profile) const {
        return call<int>("取频道用户个性档案", robot, user, profile);
    }
    std::string get_guild_user_nickname_from_cache(Text user) const {
        return call<std::string>("取频道用户昵称_从缓存", user);
    }
    std::string get_guild_nickname_from_cache(Text text1, Text text2) const {
        return call<std::string>("取频道昵称_从缓存", text1, text2);
    }
    bool mute_guild_member(Qq robot, GuildId guild, std::int64_t user, int option = 0) const {
        return call<bool>("禁言频道成员", robot, guild, user, option);
    }
    bool set_guild_mute_all(Qq robot, GuildId guild, int option = 0) const {
        return call<bool>("设置频道全员禁言", robot, guild, option);
    }
    bool remove_guild_member(Qq robot, GuildId guild, std::int64_t user, bool flag = false) const {
        return call<bool>("移除频道成员", robot, guild, user, flag);
    }
    bool remove_guild_members_batch(Qq robot, GuildId guild, Ref<Int64Array> users,
                                    bool flag = false) const {
        return call<bool>("移除频道成员_批量", robot, guild, users, flag);
    }

    // Roles

    int get_guild_role_list(Qq robot, GuildId guild,
                            Ref<RecordArray<XlzGuildRoleRecord>> roles) const {
        return call<int>("取频道身份组列表", robot, guild, roles);
    }
    std::int64_t add_role(Qq robot, GuildId guild, Text name, std::int64_t value = 0,
                          bool flag = false) const {
        return call<std::int64_t>("新增身份组", robot, guild, name, value, flag);
    }
    bool change_role_info(Qq robot, GuildId guild, std::int64_t role, Text name,
                          std::int64_t value = 0, bool flag = false) const {
        return call<bool>("修改身份组信息", robot, guild, role, name, value, flag);
    }
    bool delete_role(Qq robot, GuildId guild, std::int64_t role) const {
        return call<bool>("删除身份组", robot, guild, role);
    }
    int get_role_member_list(Qq robot, GuildId guild, std::int64_t role,
                             Ref<RecordArray<XlzRoleMemberRecord>> members, int option = 0) const {
        return call<int>("取特定身份组成员列表", robot, guild, role, members, option);
    }
    int get_guild_member_roles(Qq robot, GuildId guild, std::int64_t user,
                               Ref<RecordArray<XlzMemberRoleRecord>> roles) const {
        return call<int>("取频道成员身份组", robot, guild, user, roles);
    }
    bool set_guild_member_roles(Qq robot, GuildId guild, std::int64_t value, Ref<Int64Array> values,
                                bool flag = false) const {
        return call<bool>("设置频道成员身份组", robot, guild, value, values, flag);
    }
};

}  // namespace pelorin
