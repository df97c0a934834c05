// MyQQ: reading a group's settings.
#include "hosts/myqq/group_settings.h"

#include "hosts/myqq/parsing.h"

namespace pelorin {
namespace {

MyqqGroupSettingsRecord read_settings(const MyqqJsonObject& group) {
    const int own_mute = read_int(group, "shutup.me_shutup");
    return {.chat_allowed = read_int(group, "forbid_chat") == 0,
            .discuss_allowed = read_int(group, "forbid_discuss") == 0,
            .invite_friend = read_int(group, "invite_friend") != 0,
            .search_flag = read_int(group, "search") == 0,
            .self_muted = own_mute != 0,
            .self_mute_value = own_mute,
            .all_muted = read_int(group, "shutup.all_shutup") != 0,
            .file_flag = read_int(group, "file") == 0,
            .album_flag = read_int(group, "album") == 0};
}

MyqqMuteRecord read_mute(const MyqqJsonObject& mute) {
    return {.uin = read_value(mute, "uin"),
            .is_manager = read_flag(mute, "manager"),
            .mute_time = read_int(mute, "t")};
}

}  // namespace

std::string MyqqGroupSettings::get_group_set_info(Text robot, Text group,
                                                  MyqqGroupSettingsRecord& settings,
                                                  std::vector<MyqqAdminRecord>& admins,
                                                  std::vector<MyqqMuteRecord>& mutes) const {
    std::string answer = call<std::string>("Api_GetGroupSetInfo", robot, group);
    const MyqqJsonObject json(answer);
    settings = read_settings(json);
    admins = records_from_array(json, "admin_auth", read_admin);
    mutes = records_from_array(json, "shutup.list", read_mute);
    return answer;
}

}  // namespace pelorin
