// Whether the cost of MyQQ's JSON parsers grows in step with the answer.

#include <stdexcept>

#include "hosts/myqq/api.h"
#include "support/gbk.h"
#include "tests/bench/figures.h"
#include "tests/hosts/own_exports.h"

namespace bench {
namespace {

using namespace pelorin;

std::string answer;

// `count` copies of the pattern between commas, each with a number of its own in place of "@".
std::string repeated(int count, std::string_view pattern) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += (i > 0 ? "," : "") + gbk::replace_all(pattern, "@", std::to_string(100'000 + i));
    }
    return text;
}

std::string member_list(int count) {
    return R"({"mems":[)" +
           repeated(count,
                    R"({"uin":@,"role":2,"join_time":1600000000,"last_speak_time":1700000000,)"
                    R"("lv":{"point":5,"level":1},"card":"名片&lt;@","nick":"昵称@"})") +
           "]}";
}

std::string member_list_c(int count) {
    return R"({"owner":100000,"adm":[)" + repeated(count / 10, "@") + R"(],"members":{)" +
           repeated(
               count,
               R"("@":{"lst":1700000000,"jt":1600000000,"lp":5,"ll":1,"cd":"名片","nk":"昵称@"})") +
           "}}";
}

std::string friend_list(int count) {
    return R"({"result":{"0":{"mems":[)" + repeated(count, R"({"uin":@,"name":"\u597d\u53cb@"})") +
           "]}}}";
}

template <class Record, class Parse>
Figure growth_of(const std::string& name, std::string (*make_answer)(int), Parse parse) {
    const auto cost = [&](int count) {
        answer = make_answer(count);
        std::vector<Record> records;
        const double time = mean_us(3000 / count, [&] { parse(records); });
        if (std::ssize(records) != count) throw std::runtime_error(name + " lost records");
        return time;
    };
    cost(300);
    Ratio ratio;
    for (int run = 0; run < runs; ++run) ratio.add(cost(3000), cost(300));
    return ratio.figure(name + ", 3,000 / 300 members", 20);
}

}  // namespace

HOST_FUNCTION(const char*) Api_GetGroupMemberList(const char*, const char*) {
    return answer.c_str();
}
HOST_FUNCTION(const char*) Api_GetGroupMemberList_C(const char*, const char*) {
    return answer.c_str();
}
HOST_FUNCTION(const char*) Api_GetFriendList(const char*) { return answer.c_str(); }

Figures parser_figures() {
    const MyqqHostApi api(own_program());
    return {
        growth_of<MyqqMemberRecord>(
            "get_group_member_list", member_list,
            [&](auto& records) { api.get_group_member_list("1", "2", records); }),
        growth_of<MyqqMemberRecord>(
            "get_group_member_list_c", member_list_c,
            [&](auto& records) { api.get_group_member_list_c("1", "2", records); }),
        growth_of<MyqqFriendRecord>("get_friend_list", friend_list,
                                    [&](auto& records) { api.get_friend_list("1", records); }),
    };
}

}  // namespace bench
