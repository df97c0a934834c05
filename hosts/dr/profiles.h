// Dr: what a QQ shows of itself, its uid and its likes.
#pragma once

#include "hosts/dr/records.h"
#include "hosts/host_library.h"

namespace pelorin {

class DrProfiles : protected virtual HostLibrary {
public:
    std::string get_nick(Text robot, Text qq) const {
        return call<std::string>("Api_GetNick", robot, qq);
    }
    std::string get_qq_info(Text robot, Text qq) const {
        return call<std::string>("Api_GetQQinfo", robot, qq);
    }
    std::string get_qq_info_ex(Text robot, Text qq) const {
        return call<std::string>("Api_GetQQinfoEx", robot, qq);
    }
    int display_info(Text qq, Ref<HostRecord<DrDisplayInfoRecord>> info) const {
        return call<int>("Api_DisplayInfo", qq, info);
    }

    std::string get_qq_to_uid(Text qq) const { return call<std::string>("Api_GetQQtoUid", qq); }
    std::string get_qq_to_uid_ex(Text robot, Text qq) const {
        return call<std::string>("Api_GetQQtoUidEx", robot, qq);
    }
    std::string get_uidto_qq(Text robot, Text uid) const {
        return call<std::string>("Api_GetUidtoQQ", robot, uid);
    }
    std::string get_uid_states(Text robot, Text uid) const {
        return call<std::string>("Api_GetUidStates", robot, uid);
    }

    // A vote is a like.
    int up_vote(Text robot, Text qq) const { return call<int>("Api_UpVote", robot, qq); }
    int up_vote_status(Text robot, Text qq, int number) const {
        return call<int>("Api_UpVoteStatus", robot, qq, number);
    }
    int get_vote_count(Text robot, Text qq) const {
        return call<int>("Api_GetVoteCount", robot, qq);
    }
    int get_vote_list(Text robot, Ref<RecordArray<DrVoteRecord>> votes) const {
        return call<int>("Api_GetVoteList", robot, votes);
    }

    std::string get_photo_wall(Text robot, Text qq) const {
        return call<std::string>("Api_GetPhotoWall", robot, qq);
    }
    std::string up_photo_wall(Text robot, Text picture) const {
        return call<std::string>("Api_UpPhotoWall", robot, picture);
    }
    int del_photo_wall(Text robot, Text picture) const {
        return call<int>("Api_DelPhotoWall", robot, picture);
    }
    std::string upload_background_image(Text robot, int number1, int number2,
                                        ByteView picture) const {
        return call<std::string>("Api_UploadBackgroundImage", robot, number1, number2, picture);
    }
    int is_open_qq_show(Text robot, int state) const {
        return call<int>("Api_IsOpenQQShow", robot, state);
    }
};

}  // namespace pelorin
