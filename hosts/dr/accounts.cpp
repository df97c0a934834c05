// Dr: reading an account's status text.
#include "hosts/dr/accounts.h"

#include "support/gbk.h"

namespace pelorin {

DrStatusRecord DrAccounts::get_status_record(Text robot) const {
    const Texts pieces = gbk::split(get_status(robot), "丨");
    if (pieces.size() != 4) return {"null", "账号不存在", "null", "null", "null"};

    Texts words = gbk::split(pieces[3], " ");
    words.resize(3);  // A word that is missing gives an empty field.
    return {.account_text = pieces[0],
            .state_text = pieces[2],
            .online_text = gbk::replace_all(words[0], "在线:", ""),
            .received_text = gbk::replace_all(words[1], "收:", ""),
            .sent_text = gbk::replace_all(words[2], "发:", "")};
}

}  // namespace pelorin
