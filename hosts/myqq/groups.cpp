// MyQQ: reading the three forms of the group list.
#include "hosts/myqq/groups.h"

#include "hosts/myqq/parsing.h"

namespace pelorin {
namespace {

MyqqGroupRecord read_group_with_size(const MyqqJsonObject& group) {
    return {.group_code = read_value(group, "groupcode"),
            .group_name = group.get_text("groupname"),
            .owner = {},
            .total_members = read_int(group, "total_member")};
}

MyqqGroupRecord read_group_with_owner(const MyqqJsonObject& group) {
    return {.group_code = read_value(group, "gc"),
            .group_name = group.get_text("gn"),
            .owner = read_value(group, "owner")};
}

}  // namespace

std::string MyqqGroups::get_group_list(Text robot, std::vector<MyqqGroupRecord>& groups) const {
    std::string answer = call<std::string>("Api_GetGroupList", robot);
    groups = records_from_array(MyqqJsonObject(answer), "data.group", read_group_with_size);
    return answer;
}

std::string MyqqGroups::get_group_list_a(Text robot, std::vector<MyqqGroupRecord>& groups) const {
    std::string answer = call<std::string>("Api_GetGroupList_A", robot);
    groups = records_from_lines(answer, &MyqqGroupRecord::group_code);
    return answer;
}

std::string MyqqGroups::get_group_list_b(Text robot, std::vector<MyqqGroupRecord>& groups) const {
    std::string answer = call<std::string>("Api_GetGroupList_B", robot);
    const MyqqJsonObject json = parse_and_unescape(answer);
    groups.clear();
    for (const char* list : {"manage", "join"}) {
        for (const MyqqJsonObject& group : json.elements(list)) {
            groups.push_back(read_group_with_owner(group));
        }
    }
    return answer;
}

}  // namespace pelorin
