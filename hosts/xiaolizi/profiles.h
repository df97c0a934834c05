// Xiaolizi: the robot's own profile, and what can be read of other people's.
#pragma once

#include <optional>

#include "hosts/xiaolizi/caller.h"
#include "hosts/xiaolizi/records.h"

namespace pelorin {

class XlzProfiles : public virtual XlzCaller {
public:
    using ProfileText = std::optional<std::string_view>;

    // Only the fields that are given are sent. A sex outside 1 to 2, or an occupation outside
    // 1 to 14, is sent as 1.
    bool modify_profile(Qq robot, ProfileText nickname = {}, std::optional<int> sex = {},
                        ProfileText birthday = {}, std::optional<int> occupation = {},
                        ProfileText company = {}, ProfileText location = {},
                        ProfileText hometown = {}, ProfileText email = {},
                        ProfileText description = {}) const;
    bool change_nickname(Qq robot, Text nickname) const {
        return call<bool>("修改昵称", robot, nickname);
    }
    bool change_signature(Qq robot, Text signature, Text text = {}) const {
        return call<bool>("修改个性签名", robot, signature, text);
    }
    std::string upload_avatar(Qq robot, ByteView picture) const {
        return call<std::string>("上传头像", robot, picture);
    }
    std::string upload_qq_cover(Qq robot, Ref<HostBytes> picture) const {
        return call<std::string>("上传QQ封面", robot, picture);
    }
    std::string upload_photo_wall_picture(Qq robot, ByteView picture) const {
        return call<std::string>("上传照片墙图片", robot, picture);
    }
    std::string set_diy_card(Qq robot, Text card) const {
        return call<std::string>("设置Diy名片", robot, card);
    }
    std::string set_profile_display(Qq robot,
                                    Ref<HostRecord<XlzProfileDisplayRecord>> settings) const {
        return call<std::string>("设置资料展示", robot, settings);
    }
    std::string get_level_acceleration_info(Qq robot) const {
        return call<std::string>("取等级加速信息", robot);
    }
    void check_in(Qq robot) const { call<void>("打卡", robot); }

    // Any account

    std::string account_search(Qq robot, Text query) const {
        return call<std::string>("账号搜索", robot, query);
    }
    std::string get_nickname_from_cache(Text account) const {
        return call<std::string>("取昵称_从缓存", account);
    }
    std::string get_nickname_forced(Qq robot, Text account) const {
        return call<std::string>("强制取昵称", robot, account);
    }
    std::string get_signature(Qq robot, Qq account) const {
        return call<std::string>("取个性签名", robot, account);
    }
    std::string get_qq_avatar(Qq account, bool flag = false) const {
        return call<std::string>("取QQ头像", account, flag);
    }
    std::string get_qq_avatar_k_value(Qq robot, Qq account) const {
        return call<std::string>("取QQ头像K值", robot, account);
    }
    std::string get_profile_display_settings(
        Qq robot, Qq account, Ref<HostRecord<XlzProfileDisplayRecord>> settings) const {
        return call<std::string>("取资料展示设置", robot, account, settings);
    }
};

}  // namespace pelorin
