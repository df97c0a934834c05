// Xiaolizi: what the robot can do in a chat besides writing. Pokes, likes, shares and draws.
#pragma once

#include "hosts/xiaolizi/caller.h"

namespace pelorin {

class XlzInteractions : public virtual XlzCaller {
public:
    std::string qq_like(Qq robot, Qq account) const {
        return call<std::string>("QQ点赞", robot, account);
    }
    void call_friend(Qq robot, Qq friend_qq) const { call<void>("打好友电话", robot, friend_qq); }
    void poke_friend(Qq robot, Qq friend_qq) const { call<void>("戳一戳_好友", robot, friend_qq); }
    bool poke_friend_online_status(Qq robot, Qq friend_qq) const {
        return call<bool>("拍一拍好友在线状态", robot, friend_qq);
    }
    void poke_in_group(Qq robot, std::int64_t value1, std::int64_t value2) const {
        call<void>("戳一戳_群聊", robot, value1, value2);
    }
    bool double_click_friend_avatar(Qq robot, Qq friend_qq) const {
        return call<bool>("头像双击_好友", robot, friend_qq);
    }
    bool double_click_group_member_avatar(Qq robot, std::int64_t value1,
                                          std::int64_t value2) const {
        return call<bool>("头像双击_群", robot, value1, value2);
    }
    void react_with_emoji(Qq robot, std::int64_t value, int number1, int number2) const {
        call<void>("回应表情", robot, value, number1, number2);
    }
    std::string group_check_in(Qq robot, GroupId group) const {
        return call<std::string>("群聊打卡", robot, group);
    }
    // An empty form stands for a ready-made one with the text 学习打卡.
    bool group_sign_in(Qq robot, GroupId group, Text form = {}) const {
        constexpr const char* ready_made =
            "template_data=&gallery_info=%7B%22category_id%22%3A9%2C%22page%22%3A0%2C%22pic_id%22"
            "%3A124%7D&template_id=%7B%7D&client=2&lgt=0&lat=0&poi=&pic_id="
            "&text=%E5%AD%A6%E4%B9%A0%E6%89%93%E5%8D%A1";
        if (form.view().empty()) form = ready_made;
        return call<bool>("群聊签到", robot, group, form);
    }

    // Sharing

    bool share_music(Qq robot, std::int64_t recipient, Text text1, Text text2, Text text3,
                     Text text4, Text text5 = {}, int option1 = 0, int option2 = 0) const {
        return call<bool>("分享音乐", robot, recipient, text1, text2, text3, text4, text5, option1,
                          option2);
    }
    bool send_pass_to_group(Qq robot, std::int64_t value1, std::int64_t value2, int number) const {
        return call<bool>("发送通行证到群", robot, value1, value2, number);
    }
    bool send_pass_to_friend(Qq robot, std::int64_t value1, std::int64_t value2) const {
        return call<bool>("发送通行证到好友", robot, value1, value2);
    }
    bool set_location_sharing(Qq robot, std::int64_t value, double coordinate1, double coordinate2,
                              bool flag) const {
        return call<bool>("设置位置共享", robot, value, coordinate1, coordinate2, flag);
    }
    bool set_location_sharing_s(Qq robot, std::int64_t value, double coordinate1,
                                double coordinate2, bool flag = false, int option = 0) const {
        return call<bool>("设置位置共享s", robot, value, coordinate1, coordinate2, flag, option);
    }
    bool report_current_location(Qq robot, std::int64_t value, double coordinate1,
                                 double coordinate2) const {
        return call<bool>("上报当前位置", robot, value, coordinate1, coordinate2);
    }
    bool report_current_location_s(Qq robot, std::int64_t value, double coordinate1,
                                   double coordinate2, double real = 0) const {
        return call<bool>("上报当前位置s", robot, value, coordinate1, coordinate2, real);
    }

    // Character draws

    std::string draw_character_in_group(Qq robot, GroupId group) const {
        return call<std::string>("字符_抽字符_群聊", robot, group);
    }
    std::string draw_character_with_friend(Qq robot, Qq friend_qq) const {
        return call<std::string>("字符_抽字符_好友", robot, friend_qq);
    }
    int get_character_draws_left_in_group(Qq robot, GroupId group) const {
        return call<int>("字符_取可抽取次数_群聊", robot, group);
    }
    int get_character_draws_left_with_friend(Qq robot, Qq friend_qq) const {
        return call<int>("字符_取可抽取次数_好友", robot, friend_qq);
    }
};

}  // namespace pelorin
