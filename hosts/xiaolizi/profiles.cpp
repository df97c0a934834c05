#include "hosts/xiaolizi/profiles.h"

#include "support/escapes.h"
#include "support/gbk.h"

namespace pelorin {
namespace {

bool is_control(char byte) { return static_cast<unsigned char>(byte) < 0x20; }

// The inside of a JSON string, still in GBK. A lead byte that has no second byte is dropped: it
// would join with the backslash or the closing quote that comes next.
std::string json_escaped(std::string_view text) {
    std::string escaped;
    for (std::size_t at = 0; at < text.size();) {
        const char byte = text[at++];
        if (gbk::is_lead_byte(byte)) {
            if (at == text.size() || text[at] == '"' || is_control(text[at])) continue;
            escaped += {byte, text[at++]};
        } else if (byte == '"' || byte == '\\') {
            escaped += {'\\', byte};
        } else if (is_control(byte)) {
            escaped += unicode_escape(static_cast<char16_t>(byte));
        } else {
            escaped += byte;
        }
    }
    return escaped;
}

}  // namespace

bool XlzProfiles::modify_profile(Qq robot, ProfileText nickname, std::optional<int> sex,
                                 ProfileText birthday, std::optional<int> occupation,
                                 ProfileText company, ProfileText location, ProfileText hometown,
                                 ProfileText email, ProfileText description) const {
    std::string members;
    const auto add = [&](const std::string& key, ProfileText value) {
        if (!value) return;
        if (!members.empty()) members += ',';
        members += '"' + key + "\":\"" + json_escaped(*value) + '"';
    };
    const auto add_choice = [&](const std::string& key, std::optional<int> choice, int last) {
        if (choice) add(key, std::to_string(*choice >= 1 && *choice <= last ? *choice : 1));
    };
    add("昵称", nickname);
    add_choice("性别", sex, 2);
    add("生日", birthday);
    add_choice("职业", occupation, 14);
    add("公司", company);
    add("所在地", location);
    add("家乡", hometown);
    add("邮箱", email);
    add("个人说明", description);

    const std::string json = "{\"info\":{" + members + "}}";
    return call<bool>("修改资料", robot, Text(json));
}

}  // namespace pelorin
