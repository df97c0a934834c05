#include "hosts/xiaolizi/text_codes.h"

#include "support/gbk.h"

namespace pelorin {

std::string with_code_fields(std::string code, std::string_view fields) {
    if (gbk::ends_with(code, "]")) code.insert(code.size() - 1, fields);
    return code;
}

XlzTextCodeParser XlzTextCodes::create_text_code_parser() const {
    const int variable = call<int>("创建小栗子文本代码解析类对象");
    if (variable <= 0) return {};
    return XlzTextCodeParser::copy_from(reinterpret_cast<void*>(variable));
}

std::string XlzTextCodes::build_card_message_code(Text card, int option, bool force_send) const {
    std::string code = call<std::string>("构造卡片消息文本代码", card, option);
    const std::size_t value = gbk::find(code, ",val=");
    if (gbk::ends_with(code, "]") && value != gbk::npos) {
        code.insert(value, force_send ? ",force_send=true" : ",force_send=false");
    }
    return code;
}

}  // namespace pelorin
