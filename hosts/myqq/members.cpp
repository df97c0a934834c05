// MyQQ: reading the lists of a group's members and administrators.
#include "hosts/myqq/members.h"

#include <unordered_set>

#include "hosts/myqq/parsing.h"
#include "hosts/myqq/unescape.h"

namespace pelorin {
namespace {

std::string read_name(const MyqqJsonObject& member, std::string_view key) {
    std::string name = member.get_text(key);
    return html_entity_unescape(name);
}

MyqqMemberRecord read_member(const MyqqJsonObject& member) {
    return {.uin = member.get_text("uin"),
            .nick = read_name(member, "nick"),
            .join_time = to_int64(member.get_text("join_time")),
            .last_speak_time = to_int64(member.get_text("last_speak_time")),
            .card = read_name(member, "card"),
            .points = to_int(member.get_text("lv.point")),
            .level = to_int(member.get_text("lv.level")),
            .role = to_int(member.get_text("role"))};
}

// Here the members stand under their QQ numbers, and the roles are told apart from them.
std::vector<MyqqMemberRecord> read_members_with_roles(const MyqqJsonObject& group) {
    enum Role { owner_role, admin_role, member_role };

    std::vector<MyqqMemberRecord> records;
    if (group.type_of("members") != JsonType::object) return records;

    const std::string owner = read_value(group, "owner");
    std::unordered_set<std::string> admins;
    for (const MyqqJsonObject& admin : group.elements("adm")) {
        admins.insert(MyqqJsonObject(admin.to_text()).to_text());  // Takes the quotes off a number.
    }

    for (const auto& [uin, member] : group.members("members")) {
        const Role role = uin == owner           ? owner_role
                          : admins.contains(uin) ? admin_role
                                                 : member_role;
        records.push_back({.uin = uin,
                           .nick = member.get_text("nk"),
                           .join_time = read_int64(member, "jt"),
                           .last_speak_time = read_int64(member, "lst"),
                           .card = member.get_text("cd"),
                           .points = read_int(member, "lp"),
                           .level = read_int(member, "ll"),
                           .role = role});
    }
    return records;
}

MyqqMemberInfoRecord read_member_info(const MyqqJsonObject& member) {
    return {.uin = read_value(member, "uin"),
            .qage = read_value(member, "qage"),
            .card = member.get_text("card"),
            .join_time = read_value(member, "join_time"),
            .last_speak_time = read_value(member, "last_speak_time"),
            .gender = read_value(member, "g") == "0" ? "男" : "女",
            .points = read_int(member, "lv.point"),
            .level = read_int(member, "lv.level"),
            .role = read_int(member, "role")};
}

}  // namespace

std::string MyqqMembers::get_group_member_list(Text robot, Text group,
                                               std::vector<MyqqMemberRecord>& members) const {
    std::string answer = call<std::string>("Api_GetGroupMemberList", robot, group);
    members = records_from_array(MyqqJsonObject(answer), "mems", read_member);
    return answer;
}

std::string MyqqMembers::get_group_member_list_b(Text robot, Text group,
                                                 std::vector<MyqqMemberRecord>& members) const {
    std::string answer = call<std::string>("Api_GetGroupMemberList_B", robot, group);
    members = records_from_lines(answer, &MyqqMemberRecord::uin);
    return answer;
}

std::string MyqqMembers::get_group_member_list_c(Text robot, Text group,
                                                 std::vector<MyqqMemberRecord>& members) const {
    std::string answer = call<std::string>("Api_GetGroupMemberList_C", robot, group);
    members = read_members_with_roles(MyqqJsonObject(answer));
    return answer;
}

std::string MyqqMembers::get_group_member_info(Text robot, Text group, Text member,
                                               MyqqMemberInfoRecord& info) const {
    std::string answer = call<std::string>("Api_GetGroupMemberInfo", robot, group, member);
    const MyqqJsonObject json(answer);
    if (json.get_text("search_count") != "1") return {};
    info = read_member_info(json.member("mems[0]"));
    return answer;
}

std::string MyqqMembers::get_admin_list(Text robot, Text group,
                                        std::vector<MyqqAdminLineRecord>& admins) const {
    std::string answer = call<std::string>("Api_GetAdminList", robot, group);
    admins = records_from_lines(answer, &MyqqAdminLineRecord::line);
    return answer;
}

std::string MyqqMembers::get_admin_list_ex(Text robot, Text group,
                                           std::vector<MyqqAdminRecord>& admins) const {
    std::string answer = call<std::string>("Api_GetAdminListEx", robot, group);
    admins = records_from_array(MyqqJsonObject(answer), "", read_admin);
    return answer;
}

}  // namespace pelorin
