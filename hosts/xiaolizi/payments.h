// Xiaolizi: the wallet, transfers, group collections and payments on someone's behalf.
#pragma once

#include "hosts/xiaolizi/caller.h"
#include "hosts/xiaolizi/records.h"

namespace pelorin {

class XlzPayments : public virtual XlzCaller {
public:
    std::string get_wallet_personal_information(Qq robot,
                                                Ref<HostRecord<XlzWalletInfoRecord>> wallet) const {
        return call<std::string>("取QQ钱包个人信息", robot, wallet);
    }
    std::string withdraw_balance(Qq robot, int number1, Text text, int number2) const {
        return call<std::string>("余额提现", robot, number1, text, number2);
    }
    std::string change_payment_password(Qq robot, Text text1, Text text2) const {
        return call<std::string>("修改支付密码", robot, text1, text2);
    }
    std::string get_order_details(Qq robot, Text order,
                                  Ref<HostRecord<XlzOrderDetailRecord>> details) const {
        return call<std::string>("获取订单详情", robot, order, details);
    }
    std::string get_payment_receipt_link(Qq robot, int option, Text text) const {
        if (option <= 0) option = 5'000'000;
        return call<std::string>("取收款链接", robot, option, text);
    }
    std::string transfer_money(Qq robot, int number1, std::int64_t recipient, Text text1,
                               int number2, Text text2, int option = 0,
                               Ref<HostRecord<XlzPayVerifyRecord>> verification = {}) const {
        return call<std::string>("转账", robot, number1, recipient, text1, number2, text2, option,
                                 verification);
    }
    std::string pay(Qq robot, Text text1, int option, Text text2,
                    Ref<HostRecord<XlzPayVerifyRecord>> verification = {}) const {
        return call<std::string>("付款", robot, text1, option, text2, verification);
    }
    std::string submit_payment_verification_code(Qq robot,
                                                 Ref<HostRecord<XlzPayVerifyRecord>> verification,
                                                 Text text1, Text text2) const {
        return call<std::string>("提交支付验证码", robot, verification, text1, text2);
    }

    // Group collections

    std::string start_group_collection(Qq robot, GroupId group,
                                       Ref<RecordArray<XlzGroupCollectionRecord>> records,
                                       Text text1, Ref<HostText> text2 = {}) const {
        return call<std::string>("拉起群收款", robot, group, records, text1, text2);
    }
    std::string query_group_collection_status(
        Qq robot, Text collection, Ref<HostRecord<XlzCollectionStatusRecord>> status = {}) const {
        return call<std::string>("查询群收款状态", robot, collection, status);
    }
    std::string remind_group_collection(Qq robot, Text collection) const {
        return call<std::string>("群收款_催单", robot, collection);
    }
    std::string pay_group_collection(Qq robot, std::int64_t value, Text collection, int number,
                                     Text text, int option = 0,
                                     Ref<HostRecord<XlzPayVerifyRecord>> verification = {}) const {
        return call<std::string>("支付群收款", robot, value, collection, number, text, option,
                                 verification);
    }
    std::string end_group_collection(Qq robot, Text collection) const {
        return call<std::string>("结束群收款", robot, collection);
    }

    // On someone's behalf

    std::string start_on_behalf_payment(Qq robot, Text text1, Text text2) const {
        return call<std::string>("拉起代付", robot, text1, text2);
    }
    std::string query_on_behalf_payment_status(Qq robot, Text text1, Text text2) const {
        return call<std::string>("查询代付状态", robot, text1, text2);
    }
    std::string pay_on_behalf_request(Qq robot, Text text1, int number, Text text2, int option = 0,
                                      Ref<HostRecord<XlzPayVerifyRecord>> verification = {}) const {
        return call<std::string>("支付代付请求", robot, text1, number, text2, option, verification);
    }
};

}  // namespace pelorin
