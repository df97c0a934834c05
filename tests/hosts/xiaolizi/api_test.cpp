// The methods of XlzHostApi: each kind of argument and result, and those that do more than forward.
#include <gmock/gmock.h>

#include <sstream>

#include "tests/hosts/xiaolizi/fake_host.h"

namespace pelorin {
namespace {

using std::int64_t;
using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr Qq robot = 5'000'000'001;

std::string sent;  // The last call's arguments after the robot, with bars between them.
const char* reply;

template <class... Parameters>
const char* __stdcall record(const char* key, Qq sender, Parameters... arguments) {
    EXPECT_STREQ(key, "key");
    EXPECT_EQ(sender, robot);
    std::ostringstream line;
    const char* separator = "";
    ((line << std::exchange(separator, "|") << arguments), ...);
    sent = line.str();
    return reply;
}

// A host whose one function takes the robot and these parameters, and answers with `reply`.
template <class... Parameters>
XlzHostApi recording(const std::string& name) {
    sent = "no call";
    reply = "ok";
    return host_with(name, record<Parameters...>);
}

using Chars = const char*;

// A byte set that a test's host can also print as a text.
const Bytes abc{'a', 'b', 'c', 0};

// Stores a new array block into a variable, as the host does.
template <class Element>
const void* store_array(ArrayHeader** variable, const std::vector<Element>& elements) {
    const std::size_t size = elements.size() * sizeof(Element);
    auto block = allocate_on_process_heap<ArrayHeader>(sizeof(ArrayHeader) + size);
    *block = {1, static_cast<int>(elements.size())};
    std::ranges::copy(elements, reinterpret_cast<Element*>(block.get() + 1));
    const HeapBlock<ArrayHeader> former(std::exchange(*variable, block.release()));
    return *variable;
}

TEST(XlzHostApi, ValuesTravelByTheirTypes) {
    EXPECT_TRUE((recording<int64_t, double, double, int>("设置位置共享")
                     .set_location_sharing(robot, -2, 116.25, -39.5, true)));
    EXPECT_EQ(sent, "-2|116.25|-39.5|1");

    EXPECT_EQ(
        (recording<int64_t, int, Chars, int>("上传群图片").upload_group_picture(robot, 2, {}, abc)),
        "ok");
    EXPECT_EQ(sent, "2|0|abc|4");

    recording<int64_t, int64_t, int64_t, int, int, Chars>("处理群验证事件")
        .handle_group_verification(robot, 2, 3, 4, 11, 6);
    EXPECT_EQ(sent, "2|3|4|11|6|");

    const auto double_it = +[](Chars, int64_t group) { return 2 * group; };
    EXPECT_EQ(host_with("取群Id_从缓存", double_it).get_group_id_from_cache(robot), 2 * robot);

    const auto downloads = host_with(
        "置文件下载", +[](Chars, Chars, Chars, int callback) { return callback; });
    const XlzCallback callback = [] {};
    EXPECT_EQ(downloads.set_file_download("a", "b", callback), reinterpret_cast<int>(callback));
    EXPECT_EQ(downloads.set_file_download("a", "b"), 0);
}

TEST(XlzHostApi, TheHostReadsAndFillsVariables) {
    const auto create = +[](Chars, Qq, ArrayHeader** members, int64_t value, int64_t* created) {
        *created = reinterpret_cast<int64_t*>(*members + 1)[(*members)->count - 1] + value;
        return "";
    };
    Int64Array members(std::vector<int64_t>{7, robot});
    int64_t created = 0;
    host_with("创建群聊", create).create_group_chat(robot, members, 1, created);
    EXPECT_EQ(created, robot + 1);

    const auto energy_api = host_with(
        "取好友能量值与QID", +[](Chars, Qq, Qq, int* energy, char** qid) {
            *energy = 9;
            *qid = copy_to_process_heap("名字");
            return 5;
        });
    int energy = 0;
    HostText qid;
    EXPECT_TRUE(energy_api.get_friend_energy_value_and_qid(robot, 2, energy, qid));
    EXPECT_TRUE(energy_api.get_friend_energy_value_and_qid(robot, 2));
    EXPECT_FALSE(XlzHostApi().get_friend_energy_value_and_qid(robot, 2, energy, qid));
    EXPECT_EQ(energy, 9);
    EXPECT_EQ(qid.str(), "名字");

    HostRecord<XlzGroupInfoRecord> information;
    host_with(
        "查询群信息", +[](Chars, Qq, GroupId group, GroupId** block) { return **block = group; })
        .query_group_information(robot, 77, information);
    EXPECT_EQ(*reinterpret_cast<const GroupId*>(information.get()), 77);
}

TEST(XlzHostApi, EveryBlockOfAGroupListIsReleased) {
    static std::vector<const void*> blocks;
    const auto api = host_with(
        "取群列表", +[](Chars, Qq, ArrayHeader** groups) {
            auto* const words = allocate_on_process_heap<Word>(216).release();
            words[8 / 4] = 42;
            blocks = {words, copy_to_process_heap("one"), copy_to_process_heap("two")};
            words[208 / 4] = to_word(blocks[1]);
            words[212 / 4] = to_word(blocks[2]);
            blocks.push_back(store_array(groups, std::vector{words}));
            return 1;
        });
    {
        RecordArray<XlzGroupRecord> groups;
        ASSERT_EQ(api.get_group_list(robot, groups), 1);
        EXPECT_EQ(groups.elements()[0]->group_number, 42);
        EXPECT_EQ(std::ranges::count_if(blocks, is_allocated), 4);
    }
    EXPECT_EQ(std::ranges::count_if(blocks, is_allocated), 0);
}

TEST(XlzHostApi, DefaultsStandInForWhatIsLeftOut) {
    const auto log = host_with(
        "输出日志", +[](Chars, Chars, int colour, int background) {
            sent = std::to_string(colour) + "|" + std::to_string(background);
            return "";
        });
    log.output_log("a");
    EXPECT_EQ(sent, "32768|16777215");
    log.output_log("a", 0);
    EXPECT_EQ(sent, "0|16777215");

    const auto reload = host_with(
        "重载自身", +[](Chars, Chars text) { sent = text; });
    reload.reload_self();
    EXPECT_EQ(sent, "empty");
    reload.reload_self(std::string());
    EXPECT_EQ(sent, "");

    const auto channels = recording<int64_t, Chars, Chars, int, int, int>("创建子频道");
    channels.create_channel(robot, 9, "a", "b", {}, {}, 7, {}, {}, {}, {}, 0, 0);
    EXPECT_EQ(sent, "9|a|b|2|1|7");
    channels.create_channel(robot, 9, "a", "b", 0, 0, 7, {}, {}, {}, {}, 0, 0);
    EXPECT_EQ(sent, "9|a|b|0|0|7");
}

TEST(XlzHostApi, NumbersOutOfRangeAreReplaced) {
    const struct {
        int given, frequency, search_mode, notification, receipt;
    } cases[] = {{-1, 0, 1, 2, 5000000},
                 {0, 0, 0, 0, 5000000},
                 {1, 1, 1, 1, 1},
                 {2, 2, 2, 2, 2},
                 {3, 3, 1, 2, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        recording<int64_t, int>("群权限_设置群发言频率")
            .group_permission_speaking_frequency(robot, 8, c.given);
        EXPECT_EQ(sent, "8|" + std::to_string(c.frequency));
        recording<int64_t, int>("群权限_设置群查找方式")
            .group_permission_search_mode(robot, 8, c.given);
        EXPECT_EQ(sent, "8|" + std::to_string(c.search_mode));
        recording<int64_t, int64_t, int>("置群内消息通知")
            .set_group_message_notification(robot, 8, 9, c.given);
        EXPECT_EQ(sent, "8|9|" + std::to_string(c.notification));
        recording<int, Chars>("取收款链接").get_payment_receipt_link(robot, c.given, "a");
        EXPECT_EQ(sent, std::to_string(c.receipt) + "|a");
    }
}

TEST(XlzHostApi, TwoMethodsReorderTheirArguments) {
    recording<int64_t, Chars, Chars, Chars, int, int, int, int, int, Chars, int>("发送群公告")
        .send_group_announcement(robot, 2, "x", "y", abc, "z", true, true, false, true, false);
    EXPECT_EQ(sent, "2|x|y|z|1|1|0|1|0|abc|4");

    recording<Chars, int64_t, int64_t, int, int, int>("上传频道文件")
        .upload_guild_file(robot, 2, 3, "file", 4, 5, 6);
    EXPECT_EQ(sent, "file|2|3|5|6|4");
}

TEST(XlzHostApi, SignInFallsBackOnItsOwnForm) {
    const auto api = recording<int64_t, Chars>("群聊签到");
    EXPECT_TRUE(api.group_sign_in(robot, 2, " "));
    EXPECT_EQ(sent, "2| ");
    for (const Text form : {Text(), Text("")}) {
        api.group_sign_in(robot, 2, form);
        EXPECT_THAT(sent, testing::StartsWith("2|template_data=&gallery_info="));
        EXPECT_EQ(sent.size(), 2u + 188);
    }
}

TEST(XlzHostApi, ProfileHoldsOnlyTheFieldsGiven) {
    const auto api = recording<Chars>("修改资料");
    EXPECT_TRUE(api.modify_profile(robot));
    EXPECT_EQ(sent, R"({"info":{}})");
    api.modify_profile(robot, "", 3, {}, 15);
    EXPECT_EQ(sent, R"({"info":{"昵称":"","性别":"1","职业":"1"}})");
    api.modify_profile(robot, {}, 0, {}, 0);
    EXPECT_EQ(sent, R"({"info":{"性别":"1","职业":"1"}})");
    api.modify_profile(robot, "a", 2, "b", 14, "c", "d", "e", "f", "g");
    EXPECT_EQ(sent, R"({"info":{"昵称":"a","性别":"2","生日":"b","职业":"14","公司":"c",)"
                    R"("所在地":"d","家乡":"e","邮箱":"f","个人说明":"g"}})");
}

TEST(XlzHostApi, ProfileTextsCannotBreakOutOfTheirQuotes) {
    const std::pair<Chars, std::string> cases[] = {
        {"a\"b\\c\n", R"(a\"b\\c\u000A)"},
        {"淺\"", R"(淺\")"},
        {"a\x9C", "a"},
        {"\x9C\",\x9C\t", R"(\",\u0009)"},
    };
    for (const auto& [nickname, escaped] : cases) {
        recording<Chars>("修改资料").modify_profile(robot, nickname);
        EXPECT_EQ(sent, R"({"info":{"昵称":")" + escaped + "\"}}");
    }
}

TEST(XlzHostApi, UploadsAddToTheCodeThatComesBack) {
    const auto to_friend = recording<int64_t, int, Chars, Chars, int>("上传好友语音");
    const auto to_group = recording<int64_t, int, Chars, Chars, int>("上传群语音");
    const auto to_guild = recording<int64_t, int64_t, Chars, int>("上传频道图片");
    reply = "[v]";
    EXPECT_EQ(to_friend.upload_friend_voice(robot, 2, 3, "a", abc), "[v,time=0]");
    EXPECT_EQ(sent, "2|3|a|abc|4");
    EXPECT_EQ(to_group.upload_group_voice(robot, 5, {}, {}, abc, -12), "[v,time=-12]");
    EXPECT_EQ(sent, "5|0||abc|4");
    EXPECT_EQ(to_guild.upload_guild_picture(robot, 2, 3, abc), "[v,wide=0,high=0,cartoon=false]");
    EXPECT_EQ(to_guild.upload_guild_picture(robot, 2, 3, abc, 640, -1, true),
              "[v,wide=640,high=-1,cartoon=true]");
    EXPECT_EQ(sent, "2|3|abc|4");

    // The second byte of 淽 is a closing bracket.
    for (const Chars no_code : {"", "[v", "[淽"}) {
        reply = no_code;
        EXPECT_EQ(to_group.upload_group_voice(robot, 2, {}, {}, abc, 12), no_code);
        EXPECT_EQ(to_guild.upload_guild_picture(robot, 2, 3, abc), no_code);
    }
}

TEST(XlzHostApi, CardCodeGetsTheForceSendSwitch) {
    const auto api = host_with(
        "构造卡片消息文本代码", +[](Chars, Chars card, int option) {
            sent = std::to_string(option);
            return card;
        });
    EXPECT_EQ(api.build_card_message_code("[a,val=b]", 7, true), "[a,force_send=true,val=b]");
    EXPECT_EQ(sent, "7");
    EXPECT_EQ(api.build_card_message_code("[a,val=b,val=c]"), "[a,force_send=false,val=b,val=c]");
    EXPECT_EQ(api.build_card_message_code(",val=]"), ",force_send=false,val=]");
    for (const Chars other : {"", "[a]", "[a,VAL=b]", "[a,val=b", "[a,val=淽"}) {
        EXPECT_EQ(api.build_card_message_code(other), other);
    }
}

TEST(XlzHostApi, PrivateChannelIdsAreReadFromTexts) {
    const auto api = host_with(
        "取私信频道Id", +[](Chars, Qq, int64_t, int64_t, char** first, char** second) {
            *first = copy_to_process_heap(" -5000000001abc");
            *second = copy_to_process_heap("１２３");
            return 1;
        });
    int64_t first = 0;
    int64_t second = 0;
    EXPECT_TRUE(api.get_private_channel_id(robot, 2, 3, first, second));
    EXPECT_EQ(std::pair(first, second), std::pair(-robot, int64_t{123}));
    EXPECT_FALSE(XlzHostApi().get_private_channel_id(robot, 2, 3, first, second));
    EXPECT_EQ(first | second, 0);
}

TEST(XlzHostApi, FetchingAQrCodeAlwaysReplacesThePicture) {
    static const void* hosts_block;
    const auto api = host_with(
        "QQ列表_二维码登录_拉取二维码", +[](Chars, Qq, ArrayHeader** picture) {
            EXPECT_EQ((*picture)->count, 0);
            hosts_block = store_array(picture, abc);
            return "ok";
        });
    HostBytes picture(Bytes{1, 2});
    EXPECT_EQ(api.qq_list_qr_login_fetch_qr_code(robot, picture), "ok");
    EXPECT_FALSE(is_allocated(hosts_block));
    EXPECT_THAT(Bytes(picture.elements().begin(), picture.elements().end()), ElementsAreArray(abc));

    EXPECT_EQ(XlzHostApi().qq_list_qr_login_fetch_qr_code(robot, picture), "");
    EXPECT_THAT(picture.elements(), IsEmpty());
}

}  // namespace
}  // namespace pelorin
