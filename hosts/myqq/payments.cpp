// MyQQ: reading the wallet's balance.
#include "hosts/myqq/payments.h"

#include "hosts/myqq/json_object.h"

namespace pelorin {

bool MyqqPayments::query_balance(Text robot, Text text, MyqqBalanceRecord& balance,
                                 std::string& raw_answer) const {
    std::string answer = call<std::string>("Api_QueryBalance", robot, text);
    MyqqJsonObject json;
    if (!json.parse(answer)) {
        raw_answer = std::move(answer);
        return false;
    }
    balance = {
        .name = json.get_text("name"), .card = json.get_text("card"), .rmb = json.get_text("rmb")};
    return true;
}

}  // namespace pelorin
