// The steps that more than one parser takes.
#include "hosts/myqq/parsing.h"

#include "hosts/myqq/unescape.h"

namespace pelorin {

MyqqJsonObject parse_and_unescape(std::string& answer) {
    // The host's own text comes first: once unescaped, a quote inside a name would end that name.
    MyqqJsonObject json;
    const bool is_json = json.parse(answer);
    answer = unescape_via_script(answer);
    if (!is_json) json.parse(answer);
    return json;
}

MyqqAdminRecord read_admin(const MyqqJsonObject& admin) {
    return {.uin = read_value(admin, "uin"),
            .nick = admin.get_text("['nick']"),  // In brackets, a number keeps all its digits.
            .is_owner = read_flag(admin, "owner"),
            .is_oper = read_flag(admin, "oper")};
}

}  // namespace pelorin
