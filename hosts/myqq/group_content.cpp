// MyQQ: reading a group's notices.
#include "hosts/myqq/group_content.h"

#include "hosts/myqq/parsing.h"

namespace pelorin {
namespace {

MyqqNoticeRecord read_notice(const MyqqJsonObject& notice, bool from_inst) {
    return {.author = read_value(notice, "u"),
            .title = notice.get_text("msg.title"),
            .text = gbk::replace_all(notice.get_text("msg.text"), "&#10;", crlf),
            .from_inst = from_inst,
            .fid = notice.get_text("fid"),
            .publish_time = read_value(notice, "pubt")};
}

std::string read_user(const MyqqJsonObject& user) { return read_value(user, "uin"); }

}  // namespace

std::string MyqqGroupContent::get_notice(Text robot, Text group,
                                         std::vector<MyqqNoticeRecord>& notices) const {
    std::string answer = call<std::string>("Api_GetNotice", robot, group);
    const MyqqJsonObject json(answer);
    notices = {read_notice(json.member("inst[0]"), true)};
    for (const MyqqJsonObject& feed : json.elements("feeds")) {
        notices.push_back(read_notice(feed, false));
    }
    return answer;
}

std::string MyqqGroupContent::get_notic_detail(Text robot, Text group, Text text,
                                               std::vector<std::string>& users) const {
    std::string answer = call<std::string>("Api_GetNoticDetail", robot, group, text);
    users = records_from_array(MyqqJsonObject(answer), "data.users", read_user);
    return answer;
}

}  // namespace pelorin
