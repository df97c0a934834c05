// The members of MyqqHostApi that choose among functions or judge what the host answers.
#include "hosts/myqq/api.h"

#include <gmock/gmock.h>

#include "tests/hosts/scripted_library.h"

namespace pelorin {
namespace {

SCRIPTED_FUNCTION(Api_SendMsgEx, (Chars a, int b, int c, Chars d, Chars e, Chars f, int g), a, b, c,
                  d, e, f, g)
SCRIPTED_FUNCTION(Api_SendXml, (Chars a, int b, int c, Chars d, Chars e, Chars f, int g), a, b, c,
                  d, e, f, g)
SCRIPTED_FUNCTION(Api_SendJson, (Chars a, int b, int c, Chars d, Chars e, Chars f), a, b, c, d, e,
                  f)
SCRIPTED_FUNCTION(Api_SendLongMsg, (Chars a, int b, Chars c, Chars d, Chars e, int f), a, b, c, d,
                  e, f)
SCRIPTED_FUNCTION(Api_GetOnlineQQlist, ())
SCRIPTED_FUNCTION(Api_GetQQList, ())
SCRIPTED_FUNCTION(Api_GetOffLineList, ())
SCRIPTED_FUNCTION(Api_UpVote, (Chars a, Chars b), a, b)
SCRIPTED_FUNCTION(Api_UpVoteEx, (Chars a, Chars b), a, b)
SCRIPTED_FUNCTION(Api_GetGroupPsKey, (Chars a), a)
SCRIPTED_FUNCTION(Api_GetQQVIPPsKey, (Chars a), a)
SCRIPTED_FUNCTION(Api_AdminInviteGroup, (Chars a, Chars b, Chars c), a, b, c)
SCRIPTED_FUNCTION(Api_NoAdminInviteGroup, (Chars a, Chars b, Chars c), a, b, c)
SCRIPTED_FUNCTION(Api_RedPack_Luck, (Chars a, Chars b, Chars c, Chars d, Chars e, Chars f), a, b, c,
                  d, e, f)
SCRIPTED_FUNCTION(Api_DelMsgEssence, (Chars a, Chars b, Chars c, Chars d), a, b, c, d)
HOST_FUNCTION(int) Api_GetTimeStamp() { return -1; }

struct MyqqApi : testing::Test {
    MyqqApi() { library = {}; }

    const MyqqHostApi api{own_program()};
};

TEST_F(MyqqApi, TheKindChoosesTheSendFunction) {
    const struct {
        int flag, kind;
        const char* call;
    } cases[] = {
        {0, 0, "Api_SendMsgEx(10, 0, 2, 20, null, 你好, 5)"},
        {-3, 9, "Api_SendMsgEx(10, -3, 2, 20, null, 你好, 5)"},
        {1, 1, "Api_SendXml(10, 1, 2, 20, null, 你好, 0)"},
        {2, 2, "Api_SendJson(10, 1, 2, 20, null, 你好)"},
        {7, 3, "Api_SendLongMsg(10, 2, 20, null, 你好, 1)"},
    };
    for (const auto& c : cases) {
        api.send_message("10", 2, "20", {}, "你好", 5, c.flag, c.kind);
        EXPECT_EQ(library.take_calls(), c.call);
    }
}

TEST_F(MyqqApi, TheTypeChoosesTheAccountList) {
    library.answer = "10\r\n";
    EXPECT_EQ(api.get_qq_list(), "10\r\n");
    for (const int type : {1, 2, 3}) api.get_qq_list(type);
    EXPECT_EQ(library.take_calls(),
              "Api_GetOnlineQQlist()Api_GetQQList()Api_GetOffLineList()Api_GetOnlineQQlist()");
}

TEST_F(MyqqApi, AnySwitchChoosesTheExtendedVote) {
    api.up_vote("10", "20");
    api.up_vote("10", "20", -1);
    EXPECT_EQ(library.take_calls(), "Api_UpVote(10, 20)Api_UpVoteEx(10, 20)");
}

TEST_F(MyqqApi, AnUnknownPsKeyIndexCallsNothing) {
    library.answer = "key";
    for (const int index : {-1, 8}) EXPECT_EQ(api.get_pskey("10", index), "");
    for (const int index : {0, 7}) EXPECT_EQ(api.get_pskey("10", index), "key");
    EXPECT_EQ(library.take_calls(), "Api_GetGroupPsKey(10)Api_GetQQVIPPsKey(10)");
}

TEST_F(MyqqApi, AnInvitationExchangesItsTexts) {
    api.invite_group("10", "A", "B", 1);
    api.invite_group("10", "A", "B", 2);
    EXPECT_EQ(library.take_calls(),
              "Api_AdminInviteGroup(10, B, A)Api_NoAdminInviteGroup(10, B, A)");
}

TEST_F(MyqqApi, APaymentSucceedsOnOneExactAnswer) {
    library.answer = "success";
    EXPECT_TRUE(api.red_pack_luck("10", "a", "b", "c", "d", "e"));
    EXPECT_EQ(library.take_calls(), "Api_RedPack_Luck(10, a, b, c, d, e)");

    for (const char* refusal : {"Success", "success!", "", Chars{}}) {
        library.answer = refusal;
        std::string answer = "earlier";
        EXPECT_FALSE(api.red_pack_luck("10", "a", "b", "c", "d", "e", &answer));
        EXPECT_EQ(answer, refusal ? refusal : "");
    }
}

TEST_F(MyqqApi, TheTimeStampKeepsItsSign) { EXPECT_EQ(api.get_time_stamp(), -1); }

TEST_F(MyqqApi, RemovingAnEssenceDropsTheAnswer) {
    library.answer = "done";
    EXPECT_EQ(api.del_msg_essence("10", "20", "a", "b"), "");
    EXPECT_EQ(library.take_calls(), "Api_DelMsgEssence(10, 20, a, b)");
}

TEST_F(MyqqApi, PicksAWord) {
    const struct {
        const char *text, *remove;
        int n, flag;
        const char* word;
    } cases[] = {
        {"a  b   c", "", 2, 0, "b"},
        {"a  b   c", "", 0, 0, ""},
        {"a  b   c", "", 4, 0, ""},
        {"a           b", "", 2, 0, "b"},
        {"禁言　 甲　乙 禁言丙　", "禁言", 1, 0, "甲　乙"},
        {"禁言　 甲　乙 禁言丙　", "禁言", 2, 0, "丙"},
        {"踢 [@123]", "", 2, 1, "123"},
        {"踢 [@123]", "", 2, 2, "[@123]"},
        {"淺\x9C]", "\\", 1, 1,
         "淺\x9C]"},  // Second bytes that look like a backslash and a bracket.
    };
    for (const auto& c : cases) {
        EXPECT_EQ(api.word_at(c.text, c.remove, c.n, c.flag), c.word) << c.text << ' ' << c.n;
    }
}

}  // namespace
}  // namespace pelorin
