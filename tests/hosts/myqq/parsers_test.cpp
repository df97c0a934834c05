// The members of MyqqHostApi that turn the host's answers into records.
#include <gmock/gmock.h>

#include "hosts/myqq/api.h"
#include "support/gbk.h"
#include "tests/hosts/scripted_library.h"

namespace pelorin {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

SCRIPTED_FUNCTION(Api_CheckGift, (Chars a), a)
SCRIPTED_FUNCTION(Api_GetAdminList, (Chars a, Chars b), a, b)
SCRIPTED_FUNCTION(Api_GetAdminListEx, (Chars a, Chars b), a, b)
SCRIPTED_FUNCTION(Api_GetDisGroupList, (Chars a), a)
SCRIPTED_FUNCTION(Api_GetDisGroupMemberList, (Chars a, Chars b), a, b)
SCRIPTED_FUNCTION(Api_GetFriendList, (Chars a), a)
SCRIPTED_FUNCTION(Api_GetFriendList_B, (Chars a), a)
SCRIPTED_FUNCTION(Api_GetGroupFileList, (Chars a, Chars b, Chars c), a, b, c)
SCRIPTED_FUNCTION(Api_GetGroupFileUrl, (Chars a, Chars b, Chars c, Chars d, Chars e), a, b, c, d, e)
SCRIPTED_FUNCTION(Api_GetGroupList, (Chars a), a)
SCRIPTED_FUNCTION(Api_GetGroupList_A, (Chars a), a)
SCRIPTED_FUNCTION(Api_GetGroupList_B, (Chars a), a)
SCRIPTED_FUNCTION(Api_GetGroupMemberInfo, (Chars a, Chars b, Chars c), a, b, c)
SCRIPTED_FUNCTION(Api_GetGroupMemberList, (Chars a, Chars b), a, b)
SCRIPTED_FUNCTION(Api_GetGroupMemberList_B, (Chars a, Chars b), a, b)
SCRIPTED_FUNCTION(Api_GetGroupMemberList_C, (Chars a, Chars b), a, b)
SCRIPTED_FUNCTION(Api_GetGroupSetInfo, (Chars a, Chars b), a, b)
SCRIPTED_FUNCTION(Api_GetNoticDetail, (Chars a, Chars b, Chars c), a, b, c)
SCRIPTED_FUNCTION(Api_GetNotice, (Chars a, Chars b), a, b)
SCRIPTED_FUNCTION(Api_GetPhotoWall, (Chars a, Chars b), a, b)
SCRIPTED_FUNCTION(Api_GetQQLevelInfo, (Chars a, Chars b), a, b)
SCRIPTED_FUNCTION(Api_QueryBalance, (Chars a, Chars b), a, b)
SCRIPTED_FUNCTION(Api_TakeGift, (Chars a), a)

// Every list starts with a record in it, which a parser must not keep.
struct MyqqParsers : testing::Test {
    const MyqqHostApi api{own_program()};
    std::vector<MyqqAdminRecord> admins{1};
    std::vector<MyqqFriendRecord> friends{1};
    std::vector<MyqqGiftRecord> gifts{1};
    std::vector<MyqqGroupFileRecord> files{1};
    std::vector<MyqqGroupRecord> groups{1};
    std::vector<MyqqMemberRecord> members{1};
    std::vector<MyqqMuteRecord> mutes{1};
    std::vector<MyqqNoticeRecord> notices{1};
    std::vector<MyqqPhotoRecord> photos{1};
    Texts users{"earlier"};
    MyqqGroupSettingsRecord settings;
};

TEST_F(MyqqParsers, EveryLineIsARecord) {
    const std::pair<const char*, Texts> cases[] = {
        {"1001\r\n1002\r\n", {"1001", "1002"}},
        {"1001\r\n\r\n1002", {"1001", "", "1002"}},
        {"\r\n", {""}},
        {nullptr, {}},
    };
    for (const auto& [answer, expected] : cases) {
        library.answer = answer;
        EXPECT_EQ(api.get_group_list_a("10", groups), answer ? answer : "");
        Texts codes;
        for (const MyqqGroupRecord& group : groups) codes.push_back(group.group_code);
        EXPECT_EQ(codes, expected);
    }
}

TEST_F(MyqqParsers, ALineFillsOneField) {
    library.answer = "7\r\n";
    EXPECT_EQ(api.get_friend_list_b("10", friends), library.answer);
    EXPECT_THAT(friends, ElementsAre(FieldsAre("7", "")));
    EXPECT_EQ(api.get_dis_group_list("10", groups), library.answer);
    EXPECT_THAT(groups, ElementsAre(FieldsAre("7", "", "", 0)));
    EXPECT_EQ(api.get_group_member_list_b("10", "20", members), library.answer);
    EXPECT_THAT(members, ElementsAre(FieldsAre("7", "", 0, 0, "", 0, 0, 0)));

    library.answer = "8";
    EXPECT_EQ(api.get_dis_group_member_list("10", "20", members), library.answer);
    EXPECT_THAT(members, ElementsAre(FieldsAre("8", "", 0, 0, "", 0, 0, 0)));
    std::vector<MyqqAdminLineRecord> lines(1);
    EXPECT_EQ(api.get_admin_list("10", "20", lines), library.answer);
    EXPECT_THAT(lines, ElementsAre(FieldsAre("8")));
}

TEST_F(MyqqParsers, GroupsWithTheirSizes) {
    library.answer = R"({"data":{"group":[{"groupcode":123,"groupname":"淺","total_member":50},
        {"groupcode":"4000000000","groupname":"a,'b'\\","total_member":"7"},{}]}})";
    EXPECT_EQ(api.get_group_list("10", groups), library.answer);
    EXPECT_THAT(groups,
                ElementsAre(FieldsAre("123", "淺", "", 50),
                            FieldsAre("4000000000", "a,'b'\\", "", 7), FieldsAre("", "", "", 0)));
}

TEST_F(MyqqParsers, ManagedGroupsComeFirstAndAQuoteStaysInItsName) {
    library.answer =
        R"({"join":[{"gc":3,"gn":"\u4e2d","owner":9}],"manage":[{"gc":1,"gn":"a\"b"}]})";
    EXPECT_EQ(api.get_group_list_b("10", groups),
              R"({"join":[{"gc":3,"gn":"中","owner":9}],"manage":[{"gc":1,"gn":"a"b"}]})");
    EXPECT_THAT(groups, ElementsAre(FieldsAre("1", "a\"b", "", 0), FieldsAre("3", "中", "9", 0)));
}

TEST_F(MyqqParsers, ANameCannotAddAFriend) {
    library.answer = R"({"result":{"0":{"mems":[{"uin":1,"name":"x\"},{\"uin\":666,\"name\":\"y"},
        {"uin":2,"name":"淺"}]},"empty":{},"a,'b":{"mems":[{"uin":"3","name":"c"}]}}})";
    api.get_friend_list("10", friends);
    EXPECT_THAT(friends, ElementsAre(FieldsAre("1", R"(x"},{"uin":666,"name":"y)"),
                                     FieldsAre("2", "淺"), FieldsAre("3", "c")));
}

TEST_F(MyqqParsers, ANulInsideANameIsAllThatIsLost) {
    library.answer = R"({"join":[{"gc":3,"gn":"a\u0000b"}]})";
    api.get_group_list_b("10", groups);
    EXPECT_THAT(groups, ElementsAre(FieldsAre("3", "ab", "", 0)));
}

TEST_F(MyqqParsers, ATextThatHoldsJsonHasNoFields) {
    library.answer = R"({"search_count":1,"mems":["{\"uin\":666}"],"inst":["{\"u\":666}"],
        "members":{"7":"{\"nk\":\"x\"}"}})";
    api.get_group_member_list("10", "20", members);
    EXPECT_THAT(members, ElementsAre(FieldsAre("", "", 0, 0, "", 0, 0, 0)));
    api.get_group_member_list_c("10", "20", members);
    EXPECT_THAT(members, ElementsAre(FieldsAre("7", "", 0, 0, "", 0, 0, 2)));
    api.get_notice("10", "20", notices);
    EXPECT_THAT(notices, ElementsAre(FieldsAre("", "", "", 1, "", "")));
    MyqqMemberInfoRecord info;
    api.get_group_member_info("10", "20", "666", info);
    EXPECT_EQ(info.uin, "");
}

TEST_F(MyqqParsers, AnAnswerThatIsEscapedAsAWholeIsUnescapedFirst) {
    library.answer = R"({\"result\":[{\"mems\":[{\"uin\":1,\"name\":\"%u4e2d\"}]}]})";
    EXPECT_EQ(api.get_friend_list("10", friends),
              R"({"result":[{"mems":[{"uin":1,"name":"中"}]}]})");
    EXPECT_THAT(friends, ElementsAre(FieldsAre("1", "中")));
}

TEST_F(MyqqParsers, EachSettingFollowsItsOwnMember) {
    const std::pair<const char*, std::array<int, 9>> cases[] = {
        {R"({"forbid_chat":1})", {0, 1, 0, 1, 0, 0, 0, 1, 1}},
        {R"({"forbid_discuss":"1"})", {1, 0, 0, 1, 0, 0, 0, 1, 1}},
        {R"({"invite_friend":2,"search":1})", {1, 1, 1, 0, 0, 0, 0, 1, 1}},
        {R"({"shutup":{"me_shutup":600},"file":1})", {1, 1, 0, 1, 1, 600, 0, 0, 1}},
        {R"({"shutup":{"all_shutup":4294967295},"album":1})", {1, 1, 0, 1, 0, 0, 1, 1, 0}},
        {"not JSON", {1, 1, 0, 1, 0, 0, 0, 1, 1}},
    };
    for (const auto& [answer, fields] : cases) {
        library.answer = answer;
        EXPECT_EQ(api.get_group_set_info("10", "20", settings, admins, mutes), answer);
        EXPECT_EQ((std::bit_cast<std::array<int, 9>>(settings)), fields) << answer;
    }
}

TEST_F(MyqqParsers, AdministratorsAndMutes) {
    library.answer = R"({"admin_auth":[{"uin":1,"nick":"群主","owner":1,"oper":0}],
        "shutup":{"list":[{"uin":2,"manager":1,"t":60},{"uin":3,"manager":2}]}})";
    api.get_group_set_info("10", "20", settings, admins, mutes);
    EXPECT_THAT(admins, ElementsAre(FieldsAre("1", "群主", 1, 0)));
    EXPECT_THAT(mutes, ElementsAre(FieldsAre("2", 1, 60), FieldsAre("3", 0, 0)));

    library.answer = R"([{"uin":4,"nick":"管理","owner":2,"oper":"1"}])";
    EXPECT_EQ(api.get_admin_list_ex("10", "20", admins), library.answer);
    EXPECT_THAT(admins, ElementsAre(FieldsAre("4", "管理", 0, 1)));
}

TEST_F(MyqqParsers, MembersWithEntitiesInTheirNames) {
    library.answer = R"({"mems":[{"uin":4000000000,"nick":"淺&amp;","card":"&lt;b&gt;","role":2,
        "join_time":3000000000,"last_speak_time":"3000000001","lv":{"point":30,"level":4}}]})";
    EXPECT_EQ(api.get_group_member_list("10", "20", members), library.answer);
    EXPECT_THAT(members, ElementsAre(FieldsAre("4000000000", "淺&", 3000000000, 3000000001, "<b>",
                                               30, 4, 2)));
}

TEST_F(MyqqParsers, RolesGoByWholeNumbers) {
    library.answer = R"({"owner":111,"adm":[111,222,"444"],"members":{"222":{},"22":{},"444":{},
        "111":{"nk":"甲","cd":"&lt;","jt":3000000000,"lst":3000000001,"lp":30,"ll":4}}})";
    EXPECT_EQ(api.get_group_member_list_c("10", "20", members), library.answer);
    EXPECT_THAT(
        members,
        ElementsAre(FieldsAre("222", "", 0, 0, "", 0, 0, 1), FieldsAre("22", "", 0, 0, "", 0, 0, 2),
                    FieldsAre("444", "", 0, 0, "", 0, 0, 1),
                    FieldsAre("111", "甲", 3000000000, 3000000001, "&lt;", 30, 4, 0)));
}

TEST_F(MyqqParsers, OneMemberIsReadOnlyWhenExactlyOneIsFound) {
    MyqqMemberInfoRecord info;
    const auto found = FieldsAre("30", "12", "名片", "100", "200", "男", 5, 6, 2);
    library.answer = R"({"search_count":1,"mems":[{"uin":30,"qage":12,"card":"名片","g":0,"role":2,
        "join_time":100,"last_speak_time":200,"lv":{"point":5,"level":6}}]})";
    EXPECT_EQ(api.get_group_member_info("10", "20", "30", info), library.answer);
    EXPECT_THAT(info, found);

    library.answer = R"({"search_count":2,"mems":[{"uin":31},{"uin":32}]})";
    EXPECT_EQ(api.get_group_member_info("10", "20", "3", info), "");
    EXPECT_THAT(info, found);

    library.answer = R"({"search_count":1,"mems":[{"uin":31}]})";
    api.get_group_member_info("10", "20", "31", info);
    EXPECT_THAT(info, FieldsAre("31", "", "", "", "", "女", 0, 0, 0));
}

TEST_F(MyqqParsers, NoticesAndTheirUsers) {
    library.answer = R"({"inst":[{"u":1,"fid":"f","pubt":100,"msg":{"title":"题","text":"a&#10;b"}},
        {"u":9}],"feeds":[{"u":2},{"u":3}],"data":{"users":[{"uin":4},{"uin":"5"}]}})";
    EXPECT_EQ(api.get_notice("10", "20", notices), library.answer);
    EXPECT_THAT(notices,
                ElementsAre(FieldsAre("1", "题", "a\r\nb", 1, "f", "100"),
                            FieldsAre("2", "", "", 0, "", ""), FieldsAre("3", "", "", 0, "", "")));
    EXPECT_EQ(api.get_notic_detail("10", "20", "f", users), library.answer);
    EXPECT_THAT(users, ElementsAre("4", "5"));
}

TEST_F(MyqqParsers, Photos) {
    library.answer = R"({"data":{"photo_list":[
        {"filekey":"k","ctime":100,"burl":"b","murl":"m","surl":"s","ourl":"o"}]}})";
    EXPECT_EQ(api.get_photo_wall("10", "20", photos), library.answer);
    EXPECT_THAT(photos, ElementsAre(FieldsAre("k", "100", "b", "m", "s", "o")));
}

TEST_F(MyqqParsers, FilesOfAnySizeAndTheirLinks) {
    library.answer = R"({"file_list":[{"type":1,"id":123456789012345,"name":"片.mkv","md5":"0e12",
        "size":5000000000,"sha":"ab","download_times":3,"owner_uin":7,"owner_name":"甲",
        "create_time":100}]})";
    EXPECT_EQ(api.get_group_file_list("10", "20", {}, files), library.answer);
    EXPECT_THAT(files, ElementsAre(FieldsAre(1, "123456789012345", "片.mkv", 5000000000, "0e12",
                                             "ab", 3, "7", "甲", "100")));

    library.answer = R"({"filelink":"http:\/\/example.com\/a%20b"})";
    EXPECT_EQ(api.get_group_file_url("10", "20", "a", "b", "c"), "http://example.com/a%20b");
}

TEST_F(MyqqParsers, ABalanceOrElseTheRawAnswer) {
    MyqqBalanceRecord balance;
    std::string raw = "earlier";
    library.answer = R"({"name":"甲","card":"尾号1234","rmb":12.5})";
    EXPECT_TRUE(api.query_balance("10", "a", balance, raw));
    EXPECT_EQ(raw, "earlier");

    library.answer = "请先登录";
    EXPECT_FALSE(api.query_balance("10", "a", balance, raw));
    EXPECT_EQ(raw, "请先登录");
    EXPECT_THAT(balance, FieldsAre("甲", "尾号1234", "12.5"));
}

TEST_F(MyqqParsers, TheLevelAnswerIsWrittenAnew) {
    MyqqLevelRecord level;
    library.answer = R"({"QQ": 20, "Level": 64, "Days": 4400, "NeedDays": 85, "Vip": "无"})";
    EXPECT_EQ(api.get_qq_level_info("10", "20", level),
              R"({"QQ":20,"Level":64,"Days":4400,"NeedDays":85,"Vip":"无"})");
    EXPECT_THAT(level, FieldsAre("20", "64", "4400", "85", "无"));

    library.answer = "请先登录";
    EXPECT_EQ(api.get_qq_level_info("10", "20", level), "null");
    EXPECT_THAT(level, FieldsAre("", "", "", "", ""));
}

TEST_F(MyqqParsers, Gifts) {
    library.answer = R"({"data":{"pkgList":{"giftInfo":[{"GiftId":7,"GiftNum":3,"GiftName":"花"}]}},
        "Data":{"op":[{"packet":[{"name":"糖"}]}]}})";
    EXPECT_EQ(api.check_gift("10", gifts), library.answer);
    ASSERT_THAT(gifts, ElementsAre(FieldsAre("7", "花", 3)));
    EXPECT_EQ(api.take_gift("10", gifts[0]), library.answer);
    EXPECT_THAT(gifts[0], FieldsAre("7", "糖", 3));
}

struct UnreadableAnswer {
    const char* name;
    std::string text;  // An empty one is given as a null pointer.
};

void PrintTo(const UnreadableAnswer& answer, std::ostream* out) { *out << answer.name; }

struct MyqqUnreadable : MyqqParsers, testing::WithParamInterface<UnreadableAnswer> {};

TEST_P(MyqqUnreadable, GivesEmptyResults) {
    library.answer = Text(GetParam().text).or_null();
    const auto expect_empty = [](const auto& list) { EXPECT_THAT(list, IsEmpty()); };

    EXPECT_EQ(api.get_group_list("10", groups), GetParam().text);
    expect_empty(std::exchange(groups, {{}}));
    api.get_group_list_b("10", groups);
    expect_empty(groups);
    api.get_group_member_list("10", "20", members);
    expect_empty(std::exchange(members, {{}}));
    api.get_group_member_list_c("10", "20", members);
    expect_empty(members);
    api.get_admin_list_ex("10", "20", admins);
    expect_empty(std::exchange(admins, {{}}));
    api.get_group_set_info("10", "20", settings, admins, mutes);
    expect_empty(admins);
    expect_empty(mutes);
    api.get_friend_list("10", friends);
    expect_empty(friends);
    api.get_notic_detail("10", "20", "a", users);
    expect_empty(users);
    api.get_photo_wall("10", "20", photos);
    expect_empty(photos);
    api.get_group_file_list("10", "20", "a", files);
    expect_empty(files);
    api.check_gift("10", gifts);
    expect_empty(gifts);

    api.get_notice("10", "20", notices);
    EXPECT_THAT(notices, ElementsAre(FieldsAre("", "", "", 1, "", "")));
    MyqqMemberInfoRecord info;
    EXPECT_EQ(api.get_group_member_info("10", "20", "30", info), "");
    EXPECT_EQ(api.get_group_file_url("10", "20", "a", "b", "c"), "");
}

const UnreadableAnswer unreadable_answers[] = {
    {"Null", ""},
    {"PlainText", "请先登录"},
    {"CutOff", R"({"mems":[{"uin":1}],"manage":[{"gc":1,"gn":")"
               "\xD6"},
    {"Number", "5"},
    {"WrongTypes", R"({"data":{"group":{"a":1},"users":"ab","photo_list":7,"pkgList":[]},
        "manage":{"a":1},"join":true,"mems":"ab","members":[{}],"adm":1,"admin_auth":{"a":1},
        "shutup":[1],"result":{"0":7},"file_list":null,"inst":"ab","feeds":{"a":1}})"},
    {"DeeplyNested", std::string(100'000, '[') + std::string(100'000, ']')},
};

INSTANTIATE_TEST_SUITE_P(, MyqqUnreadable, testing::ValuesIn(unreadable_answers),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace pelorin
