#include "hosts/xiaolizi/messages.h"

#include "support/gbk.h"

namespace pelorin {

std::string XlzMessages::build_card_message_code(Text card, int option, bool force_send) const {
    std::string code = call<std::string>("构造卡片消息文本代码", card, option);
    const std::size_t value = gbk::find(code, ",val=");
    if (gbk::ends_with(code, "]") && value != gbk::npos) {
        code.insert(value, force_send ? ",force_send=true" : ",force_send=false");
    }
    return code;
}

}  // namespace pelorin
