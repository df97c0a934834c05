// MyQQ: reading the lists of discussion groups and their members.
#include "hosts/myqq/discussions.h"

#include "hosts/myqq/parsing.h"

namespace pelorin {

std::string MyqqDiscussions::get_dis_group_list(Text robot,
                                                std::vector<MyqqGroupRecord>& discussions) const {
    std::string answer = call<std::string>("Api_GetDisGroupList", robot);
    discussions = records_from_lines(answer, &MyqqGroupRecord::group_code);
    return answer;
}

std::string MyqqDiscussions::get_dis_group_member_list(
    Text robot, Text discussion, std::vector<MyqqMemberRecord>& members) const {
    std::string answer = call<std::string>("Api_GetDisGroupMemberList", robot, discussion);
    members = records_from_lines(answer, &MyqqMemberRecord::uin);
    return answer;
}

}  // namespace pelorin
