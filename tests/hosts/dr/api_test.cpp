// The members of DrHostApi that do more than pass a call on.
#include "hosts/dr/api.h"

#include <gmock/gmock.h>

#include "support/files.h"
#include "support/gbk.h"
#include "tests/hosts/scripted_library.h"

namespace pelorin {
namespace {

SCRIPTED_FUNCTION(Api_GetStatus, (Chars a), a)
SCRIPTED_FUNCTION(Api_UpLoadVoice, (Chars a, int b, Chars c, Chars d, int e), a, b, c, d, e)
SCRIPTED_FUNCTION(Api_UpLoadVoice_Ex, (Chars a, int b, Chars c, int d, Chars e, int f), a, b, c, d,
                  e, f)
SCRIPTED_FUNCTION(Api_HandleFriendEvent, (Chars a, Chars b, int c), a, b, c)
SCRIPTED_FUNCTION(Api_HandleGroupEvent, (Chars a, Chars b, Chars c, int d), a, b, c, d)

struct DrApi : testing::Test {
    DrApi() { library = {}; }

    const DrHostApi api{own_program()};
};

TEST_F(DrApi, AVoiceOptionChoosesTheExtendedUpload) {
    const Bytes voice{'a', 'b', 0};
    library.answer = "code";
    EXPECT_EQ(api.up_load_voice_1("10", "20", voice, 0), "code");
    EXPECT_EQ(library.take_calls(), "Api_UpLoadVoice(10, 1, 20, ab, 3)");
    EXPECT_EQ(api.up_load_voice_2("10", "20", {}, 5), "code");
    EXPECT_EQ(library.take_calls(), "Api_UpLoadVoice_Ex(10, 2, 20, 5, null, 0)");
}

TEST_F(DrApi, ADecisionLeftOutIsOne) {
    api.handle_friend_event("10", "20");
    EXPECT_EQ(library.take_calls(), "Api_HandleFriendEvent(10, 20, 1)");
    api.handle_group_event("10", "20", "30");
    EXPECT_EQ(library.take_calls(), "Api_HandleGroupEvent(10, 20, 30, 1)");
}

TEST_F(DrApi, TakesTheStatusTextApart) {
    const Texts unknown{"null", "账号不存在", "null", "null", "null"};
    const std::pair<const char*, Texts> cases[] = {
        {"10丨名丨正常丨在线:5 收:10 发:3", {"10", "正常", "5", "10", "3"}},
        {"10丨名丨正常丨在线:5 收:收:10 发:3 多余丨", {"10", "正常", "5", "10", "3"}},
        {"10丨名丨正常丨在线:5", {"10", "正常", "5", "", ""}},
        {"10丨名丨正常丨丨", {"10", "正常", "", "", ""}},
        // The name holds the bytes of 丨 across two characters.
        {"10丨\xB0\xD8\xAD\x40丨正常丨在线:5 收:10 发:3", {"10", "正常", "5", "10", "3"}},
        {"10丨名丨正常", unknown},
        {"10丨名丨正常丨在线:5丨多余", unknown},
        {nullptr, unknown},
    };
    for (const auto& [answer, fields] : cases) {
        library.answer = answer;
        const DrStatusRecord status = api.get_status_record("10");
        EXPECT_EQ((Texts{status.account_text, status.state_text, status.online_text,
                         status.received_text, status.sent_text}),
                  fields)
            << answer;
    }
}

TEST_F(DrApi, CreatesItsDataFolderInsideTheHostsTree) {
    const std::string main = run_directory() + "\\main";
    const std::string folder = main + "\\data\\Pelorin云端\\";
    ASSERT_TRUE(ensure_folder(main));
    EXPECT_EQ(api.data_directory(), folder);
    EXPECT_EQ(api.data_directory(), folder);
    for (const std::string& created : {folder, main + "\\data", main}) {
        EXPECT_TRUE(RemoveDirectoryA(created.c_str())) << created;
    }
}

}  // namespace
}  // namespace pelorin
