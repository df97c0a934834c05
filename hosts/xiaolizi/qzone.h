// Xiaolizi: posts on Qzone.
#pragma once

#include "hosts/xiaolizi/caller.h"

namespace pelorin {

class XlzQzone : public virtual XlzCaller {
public:
    std::string get_latest_feed_list(Qq robot) const {
        return call<std::string>("取最新动态列表", robot);
    }
    std::string publish_qzone_post(Qq robot, Text content) const {
        return call<std::string>("发布说说", robot, content);
    }
    bool delete_qzone_post(Qq robot, Text post) const {
        return call<bool>("删除说说", robot, post);
    }
    bool like_qzone_post(Qq robot, std::int64_t value, Text post, bool flag = false) const {
        return call<bool>("说说点赞", robot, value, post, flag);
    }
    bool comment_qzone_post(Qq robot, std::int64_t value, Text text1, Text text2) const {
        return call<bool>("说说评论", robot, value, text1, text2);
    }
};

}  // namespace pelorin
