// MyQQ: reading the friend lists.
#include "hosts/myqq/friends.h"

#include "hosts/myqq/parsing.h"

namespace pelorin {

std::string MyqqFriends::get_friend_list(Text robot, std::vector<MyqqFriendRecord>& friends) const {
    std::string answer = call<std::string>("Api_GetFriendList", robot);
    friends.clear();
    for (const auto& [name, grouping] : parse_and_unescape(answer).members("result")) {
        for (const MyqqJsonObject& person : grouping.elements("mems")) {
            friends.push_back({.uin = read_value(person, "uin"), .name = person.get_text("name")});
        }
    }
    return answer;
}

std::string MyqqFriends::get_friend_list_b(Text robot,
                                           std::vector<MyqqFriendRecord>& friends) const {
    std::string answer = call<std::string>("Api_GetFriendList_B", robot);
    friends = records_from_lines(answer, &MyqqFriendRecord::uin);
    return answer;
}

}  // namespace pelorin
