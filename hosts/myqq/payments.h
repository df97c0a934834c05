// MyQQ: the wallet, red packets and group payments.
#pragma once

#include "hosts/host_library.h"
#include "hosts/myqq/records.h"

namespace pelorin {

class MyqqPayments : protected virtual HostLibrary {
public:
    // Fills `balance`, or else returns false and hands over what the host said instead of JSON.
    bool query_balance(Text robot, Text text, MyqqBalanceRecord& balance,
                       std::string& raw_answer) const;

    // These are true when the host answers "success". `answer` receives whatever it answers.
    bool transfer_accounts(Text robot, Text text1, Text text2, Text text3, Text text4, Text text5,
                           int number = 0, std::string* answer = nullptr) const {
        return pay(answer, "Api_TransferAccounts", robot, text1, text2, text3, text4, text5,
                   number);
    }
    bool red_pack_ordinary(Text robot, Text text1, Text text2, Text text3, Text text4, Text text5,
                           int number, Text text6 = {}, std::string* answer = nullptr) const {
        return pay(answer, "Api_RedPack_Ordinary", robot, text1, text2, text3, text4, text5, number,
                   text6);
    }
    bool red_pack_luck(Text robot, Text text1, Text text2, Text text3, Text text4, Text text5,
                       std::string* answer = nullptr) const {
        return pay(answer, "Api_RedPack_Luck", robot, text1, text2, text3, text4, text5);
    }
    bool red_pack_key_word(Text robot, Text text1, Text text2, Text text3, Text text4, Text text5,
                           int number, std::string* answer = nullptr) const {
        return pay(answer, "Api_RedPack_KeyWord", robot, text1, text2, text3, text4, text5, number);
    }
    bool red_pack_voice(Text robot, Text text1, Text text2, Text text3, Text text4, Text text5,
                        int number, std::string* answer = nullptr) const {
        return pay(answer, "Api_RedPack_Voice", robot, text1, text2, text3, text4, text5, number);
    }
    bool red_pack_game(Text robot, Text text1, Text text2, Text text3, Text text4, Text text5,
                       int number, Text text6, std::string* answer = nullptr) const {
        return pay(answer, "Api_RedPack_Game", robot, text1, text2, text3, text4, text5, number,
                   text6);
    }
    bool red_pack_exclusive(Text robot, Text text1, Text text2, Text text3, Text text4, Text text5,
                            Text text6, std::string* answer = nullptr) const {
        return pay(answer, "Api_RedPack_Exclusive", robot, text1, text2, text3, text4, text5,
                   text6);
    }
    bool red_pack_kmp3(Text robot, Text text1, Text text2, Text text3, Text text4, Text text5 = {},
                       int number = 0, Text text6 = {}, std::string* answer = nullptr) const {
        return pay(answer, "Api_RedPack_Kmp3", robot, text1, text2, text3, text4, text5, number,
                   text6);
    }

    std::string red_pack_astroke(Text robot, Text text1, Text text2, Text text3, Text text4,
                                 Text text5) const {
        return call<std::string>("Api_RedPack_Astroke", robot, text1, text2, text3, text4, text5);
    }
    std::string red_pack_log(Text robot, Text text1, Text text2, int number1, int number2) const {
        return call<std::string>("Api_RedPack_Log", robot, text1, text2, number1, number2);
    }

    // "hb" is a red packet.
    int hb_init(Text robot) const { return call<int>("Api_HB_Init", robot); }
    std::string hb_rec_group(Text robot, Text group, Text text) const {
        return call<std::string>("Api_HBRec_Group", robot, group, text);
    }
    std::string hb_detial(Text robot, Text text1, Text text2) const {
        return call<std::string>("Api_HB_Detial", robot, text1, text2);
    }
    std::string hb_detial_ex(Text robot, Text text1, Text text2, int number) const {
        return call<std::string>("Api_HB_DetialEx", robot, text1, text2, number);
    }

    std::string create_group_pay(Text robot, Text group, Text text1, int number, Text text2,
                                 Text text3) const {
        return call<std::string>("Api_CreateGroupPay", robot, group, text1, number, text2, text3);
    }
    std::string get_group_pay_detail(Text robot, Text payment) const {
        return call<std::string>("Api_GetGroupPayDetail", robot, payment);
    }
    int group_pay_is_ok(Text robot, Text payment) const {
        return call<int>("Api_GroupPayIsOk", robot, payment);
    }
    // Sends a reminder.
    int send_group_pay_msg(Text robot, Text payment) const {
        return call<int>("Api_SendGroupPayMsg", robot, payment);
    }
    int close_group_pay(Text robot, Text payment) const {
        return call<int>("Api_CloseGroupPay", robot, payment);
    }

private:
    template <class... Values>
    bool pay(std::string* answer, const char* function, const Values&... values) const {
        const std::string text = call<std::string>(function, values...);
        if (answer) *answer = text;
        return text == "success";
    }
};

}  // namespace pelorin
