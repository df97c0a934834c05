// MyQQ: what a QQ shows of itself, its likes and its says.
#pragma once

#include <vector>

#include "hosts/host_library.h"
#include "hosts/myqq/records.h"

namespace pelorin {

class MyqqProfiles : protected virtual HostLibrary {
public:
    std::string get_nick(Text robot, Text qq) const {
        return call<std::string>("Api_GetNick", robot, qq);
    }
    std::string get_sign(Text robot, Text qq) const {
        return call<std::string>("Api_GetSign", robot, qq);
    }
    int get_gender(Text robot, Text qq) const { return call<int>("Api_GetGender", robot, qq); }
    int get_age(Text robot, Text qq) const { return call<int>("Api_GetAge", robot, qq); }
    std::string get_birthday(Text robot, Text qq) const {
        return call<std::string>("Api_GetBirthday", robot, qq);
    }
    std::string get_email(Text robot, Text qq) const {
        return call<std::string>("Api_GetEmail", robot, qq);
    }
    std::string get_school(Text robot, Text qq) const {
        return call<std::string>("Api_GetSchool", robot, qq);
    }
    std::string get_company(Text robot, Text qq) const {
        return call<std::string>("Api_GetCompany", robot, qq);
    }
    // Personal experience.
    std::string get_per_exp(Text robot, Text qq) const {
        return call<std::string>("Api_GetPerExp", robot, qq);
    }
    std::string get_cover_pic(Text robot, Text qq) const {
        return call<std::string>("Api_GetCoverPic", robot, qq);
    }
    std::string get_obj_info(Text robot, Text object) const {
        return call<std::string>("Api_GetObjInfo", robot, object);
    }
    int get_wpa(Text robot, Text text) const { return call<int>("Api_GetWpa", robot, text); }

    int set_nick(Text robot, Text nick) const { return call<int>("Api_SetNick", robot, nick); }
    int set_sign(Text robot, Text signature) const {
        return call<int>("Api_SetSign", robot, signature);
    }
    int set_gender(Text robot, Text gender) const {
        return call<int>("Api_SetGender", robot, gender);
    }
    int set_info_batch(Text robot, Text text1, Text text2, Text text3, Text text4, Text text5,
                       Text text6, Text text7, Text text8, Text text9, Text text10,
                       Text text11) const {
        return call<int>("Api_SetInfoBatch", robot, text1, text2, text3, text4, text5, text6, text7,
                         text8, text9, text10, text11);
    }

    int is_online(Text robot, Text qq) const { return call<int>("Api_IsOnline", robot, qq); }
    int get_online_state(Text robot, Text qq) const {
        return call<int>("Api_GetOnlineState", robot, qq);
    }
    int get_qq_age(Text robot, Text qq) const { return call<int>("Api_GetQQAge", robot, qq); }
    int get_expert_days(Text robot, Text qq) const {
        return call<int>("Api_GetExpertDays", robot, qq);
    }
    std::string get_qq_level(Text robot, Text qq) const {
        return call<std::string>("Api_GetQQLevel", robot, qq);
    }
    // Returns the answer written anew as compact JSON; "null" when it is not JSON.
    std::string get_qq_level_info(Text robot, Text text, MyqqLevelRecord& level) const;

    // A vote is a like.
    std::string up_vote(Text robot, Text qq, int extended = 0) const {
        return call<std::string>(extended == 0 ? "Api_UpVote" : "Api_UpVoteEx", robot, qq);
    }
    int get_like_num(Text robot, Text qq) const { return call<int>("Api_GetLikeNum", robot, qq); }

    std::string get_photo_wall(Text robot, Text text, std::vector<MyqqPhotoRecord>& photos) const;
    std::string up_photo_wall(Text robot, Text picture) const {
        return call<std::string>("Api_UpPhotoWall", robot, picture);
    }
    int del_photo_wall(Text robot, Text picture) const {
        return call<int>("Api_DelPhotoWall", robot, picture);
    }

    int pub_say(Text robot, Text content) const { return call<int>("Api_PubSay", robot, content); }
    int pub_say_add_img(Text robot, Text text1, Text text2) const {
        return call<int>("Api_PubSayAddImg", robot, text1, text2);
    }
    int pub_say_add_img_ex(Text robot, Text text, int number1, int number2) const {
        return call<int>("Api_PubSayAddImgEx", robot, text, number1, number2);
    }
    int pub_say_add_img_batch(Text robot, Text text1, Text text2) const {
        return call<int>("Api_PubSayAddImgBatch", robot, text1, text2);
    }
    int del_say(Text robot, Text say) const { return call<int>("Api_DelSay", robot, say); }
};

}  // namespace pelorin
