// MyQQ: choosing among the send functions, and picking a word from a message.
#include "hosts/myqq/messages.h"

#include <algorithm>

#include "support/gbk.h"

namespace pelorin {

int MyqqMessages::send_message(Text robot, int type, Text group, Text qq, Text content, int option,
                               int flag, int kind) const {
    flag = std::min(flag, 1);
    switch (kind) {
        case 1: return call<int>("Api_SendXml", robot, flag, type, group, qq, content, 0);
        case 2: return call<int>("Api_SendJson", robot, flag, type, group, qq, content);
        case 3: return call<int>("Api_SendLongMsg", robot, type, group, qq, content, flag);
        default: return call<int>("Api_SendMsgEx", robot, flag, type, group, qq, content, option);
    }
}

std::string MyqqMessages::word_at(std::string_view text, std::string_view remove, int n, int flag) {
    Texts words = gbk::split(gbk::trim_spaces(gbk::replace_all(text, remove, "")), " ");
    std::erase(words, "");
    if (n < 1 || n > std::ssize(words)) return {};
    const std::string& word = words[static_cast<std::size_t>(n - 1)];
    return flag == 1 ? gbk::replace_all(gbk::replace_all(word, "[@", ""), "]", "") : word;
}

}  // namespace pelorin
