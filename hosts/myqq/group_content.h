// MyQQ: a group's notices, homework and votes.
#pragma once

#include <vector>

#include "hosts/host_library.h"
#include "hosts/myqq/records.h"

namespace pelorin {

class MyqqGroupContent : protected virtual HostLibrary {
public:
    // The first record is always that of the answer's "inst", with empty texts if there is none.
    std::string get_notice(Text robot, Text group, std::vector<MyqqNoticeRecord>& notices) const;
    // `users` receives the QQ numbers that the notice's detail lists.
    std::string get_notic_detail(Text robot, Text group, Text text,
                                 std::vector<std::string>& users) const;

    // "pb" is to publish.
    int pb_group_notic(Text robot, Text group, Text text1, Text text2) const {
        return call<int>("Api_PBGroupNotic", robot, group, text1, text2);
    }
    std::string pb_home_work(Text robot, Text group, Text text1, Text text2, Text text3) const {
        return call<std::string>("Api_PBHomeWork", robot, group, text1, text2, text3);
    }
    std::string publish_vote_a(Text robot, Text group, Text text1, Text text2, Text text3,
                               Text text4, Text text5, Text text6) const {
        return call<std::string>("Api_PublishVote_A", robot, group, text1, text2, text3, text4,
                                 text5, text6);
    }
    std::string publish_vote_b(Text robot, Text group, Text text1, Text text2, Text text3,
                               Text text4, Text text5, Text text6, Text text7) const {
        return call<std::string>("Api_PublishVote_B", robot, group, text1, text2, text3, text4,
                                 text5, text6, text7);
    }
};

}  // namespace pelorin
