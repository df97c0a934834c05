// Xiaolizi: the channels within a guild, their permissions and their schedules.
#pragma once

#include <optional>

#include "hosts/xiaolizi/caller.h"
#include "hosts/xiaolizi/records.h"

namespace pelorin {

class XlzChannels : public virtual XlzCaller {
public:
    int get_channel_list(Qq robot, GuildId guild,
                         Ref<RecordArray<XlzChannelRecord>> channels) const {
        return call<int>("取子频道列表", robot, guild, channels);
    }
    std::string get_channel_name_from_cache(Text text1, Text text2) const {
        return call<std::string>("取子频道名称_从缓存", text1, text2);
    }
    std::string get_channel_share_link(Qq robot, GuildId guild, ChannelId channel) const {
        return call<std::string>("获取子频道分享链接", robot, guild, channel);
    }
    // The first two options are 2 and 1 when they are left out.
    bool create_channel(Qq robot, GuildId guild, Text text1, Text text2, std::optional<int> option1,
                        std::optional<int> option2, int option3, int option4, int option5,
                        Ref<Int64Array> values1, Ref<Int64Array> values2, int number1,
                        int number2) const {
        return call<bool>("创建子频道", robot, guild, text1, text2, option1.value_or(2),
                          option2.value_or(1), option3, option4, option5, values1, values2, number1,
                          number2);
    }
    bool change_channel_name(Qq robot, GuildId guild, ChannelId channel, Text name) const {
        return call<bool>("修改子频道名称", robot, guild, channel, name);
    }
    bool delete_channel(Qq robot, GuildId guild, ChannelId channel) const {
        return call<bool>("删除子频道", robot, guild, channel);
    }
    bool delete_channels_batch(Qq robot, GuildId guild, Ref<Int64Array> channels) const {
        return call<bool>("删除子频道_批量", robot, guild, channels);
    }
    bool set_channel_slow_mode(Qq robot, GuildId guild, ChannelId channel, int mode = 0) const {
        return call<bool>("子频道慢速模式设置", robot, guild, channel, mode);
    }
    bool set_channel_message_reminder(Qq robot, GuildId guild, ChannelId channel,
                                      bool flag = false) const {
        return call<bool>("子频道消息提醒设置", robot, guild, channel, flag);
    }
    bool set_channel_message_notification(Qq robot, GuildId guild, ChannelId channel,
                                          bool flag = false) const {
        return call<bool>("子频道消息通知设置", robot, guild, channel, flag);
    }

    // Categories

    int get_channel_category_list(Qq robot, GuildId guild,
                                  Ref<RecordArray<XlzChannelCategoryRecord>> categories) const {
        return call<int>("取子频道分组列表", robot, guild, categories);
    }
    std::string get_channel_category_structure(Qq robot, GuildId guild) const {
        return call<std::string>("取子频道分组结构", robot, guild);
    }
    std::string set_channel_category_structure(Qq robot, GuildId guild, Text structure) const {
        return call<std::string>("设置子频道分组结构", robot, guild, structure);
    }

    // Managers and permissions

    int get_channel_manager_list(Qq robot, GuildId guild, ChannelId channel,
                                 Ref<RecordArray<XlzRoleMemberRecord>> managers) const {
        return call<int>("取子频道管理列表", robot, guild, channel, managers);
    }
    bool set_channel_managers(Qq robot, GuildId guild, ChannelId channel, Ref<Int64Array> managers,
                              bool flag = false) const {
        return call<bool>("设置子频道管理", robot, guild, channel, managers, flag);
    }
    bool set_live_channel_anchors(Qq robot, GuildId guild, ChannelId channel,
                                  Ref<Int64Array> anchors, bool flag = false) const {
        return call<bool>("设置直播子频道主播", robot, guild, channel, anchors, flag);
    }
    bool set_channel_view_permission(Qq robot, GuildId guild, ChannelId channel, int option = 0,
                                     Ref<Int64Array> values1 = {}, bool flag1 = false,
                                     Ref<Int64Array> values2 = {}, bool flag2 = false) const {
        return call<bool>("置子频道观看权限", robot, guild, channel, option, values1, flag1,
                          values2, flag2);
    }
    bool set_channel_speak_permission(Qq robot, GuildId guild, ChannelId channel, int option = 0,
                                      Ref<Int64Array> values1 = {}, bool flag1 = false,
                                      Ref<Int64Array> values2 = {}, bool flag2 = false) const {
        return call<bool>("置子频道发言权限", robot, guild, channel, option, values1, flag1,
                          values2, flag2);
    }
    bool set_role_channel_view_permission(Qq robot, GuildId guild, std::int64_t value,
                                          Ref<Int64Array> values, bool flag = false) const {
        return call<bool>("设置指定身份组子频道观看权限", robot, guild, value, values, flag);
    }
    bool set_role_channel_speak_permission(Qq robot, GuildId guild, std::int64_t value,
                                           Ref<Int64Array> values, bool flag = false) const {
        return call<bool>("设置指定身份组子频道发言权限", robot, guild, value, values, flag);
    }

    // Schedules

    int get_schedule_list(Qq robot, GuildId guild, ChannelId channel, std::int64_t value,
                          Ref<RecordArray<XlzScheduleRecord>> schedules) const {
        return call<int>("获取日程列表", robot, guild, channel, value, schedules);
    }
    bool get_schedule_info(Qq robot, GuildId guild, ChannelId channel, std::int64_t schedule_id,
                           Ref<HostRecord<XlzScheduleRecord>> schedule) const {
        return call<bool>("取日程信息", robot, guild, channel, schedule_id, schedule);
    }
    std::string get_schedule_link(Qq robot, GuildId guild, ChannelId channel,
                                  std::int64_t schedule_id) const {
        return call<std::string>("获取日程链接", robot, guild, channel, schedule_id);
    }
    bool create_schedule(Qq robot, GuildId guild, ChannelId channel, Text text1, Text text2,
                         std::int64_t value1, std::int64_t value2, int option, std::int64_t value3,
                         Ref<HostRecord<XlzScheduleRecord>> schedule) const {
        return call<bool>("创建日程", robot, guild, channel, text1, text2, value1, value2, option,
                          value3, schedule);
    }
    bool delete_schedule(Qq robot, GuildId guild, ChannelId channel,
                         Ref<HostRecord<XlzScheduleRecord>> schedule) const {
        return call<bool>("删除日程", robot, guild, channel, schedule);
    }
};

}  // namespace pelorin
