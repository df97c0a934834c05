#include "support/text.h"

#include <gmock/gmock.h>

#include "support/numbers.h"

namespace pelorin {
namespace {

using testing::ElementsAre;

TEST(Gbk, SplitKeepsEmptyPiecesExceptTheLast) {
    EXPECT_THAT(gbk::split("#a##b#", "#"), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(gbk::split("a\r\nb", crlf), ElementsAre("a", "b"));
    EXPECT_THAT(gbk::split("", "#"), ElementsAre());
    EXPECT_THAT(gbk::split("ab", ""), ElementsAre("ab"));
}

TEST(Gbk, SecondBytesAreNeverTakenForAscii) {
    for (const std::string second : {"\\", "[", "]", "A"}) {
        SCOPED_TRACE(second);
        const std::string character = "\x9C" + second;
        const std::string text = character + second + character;
        EXPECT_THAT(gbk::split(text, second), ElementsAre(character, character));
        EXPECT_EQ(gbk::replace_all(text, second, "-"), character + "-" + character);
        EXPECT_EQ(gbk::find(text, second, 1), 2u);
        EXPECT_FALSE(gbk::ends_with(text, second));
        EXPECT_EQ(gbk::to_lower(character), character);
        EXPECT_EQ(text_after_last(text, second), character);
        EXPECT_EQ(text_between(text + second, second, second), character);
        EXPECT_EQ(count_occurrences(text, second), 1);
        EXPECT_EQ(insert_text(character, "x", 2), "x" + character);
        EXPECT_EQ(dedupe_list(text, ",", false), character + "," + second);
    }
}

TEST(Gbk, TrimsAndDropsHalves) {
    EXPECT_EQ(gbk::trim_spaces("　 a b\n 　"), "a b\n");
    EXPECT_EQ(gbk::trim_white_space("\r\n　啊　\t"), "啊");
    EXPECT_EQ(gbk::without_half_character("中\xD6"), "中");
    EXPECT_EQ(gbk::without_half_character("中"), "中");
}

TEST(Text, ArgumentParsers) {
    EXPECT_EQ(text_after_last("随机循环30#a#30#b", "30#"), "b");
    EXPECT_EQ(text_after_last("abc", "#"), "");
    EXPECT_EQ(text_after_last("a#b#c#d", "#", -3), "c#d");
    EXPECT_EQ(text_after_last("a#b#c#d", "#", 5), "c#d");
    EXPECT_EQ(text_after_last("aXbxC", "X", 0, true), "C");
    EXPECT_EQ(text_between("开始循环#30#大家好", "#", "#"), "30");
    EXPECT_EQ(text_between("开始循环#30", "#", "#"), "");
    EXPECT_EQ(text_between("a\"b\"c", "#引号", "#引号"), "b");
    EXPECT_EQ(text_between("x1yXQy", "x", "Y", 2, true), "Q");
    EXPECT_EQ(digits_of("加白 12a-3４\x81\x30\x81\x30\xD6"), "123");
    EXPECT_EQ(count_occurrences("###", "##"), 1);
    EXPECT_EQ(count_occurrences("aA", "a"), 2);
    EXPECT_EQ(count_occurrences("aA", "a", true), 1);
    EXPECT_EQ(count_occurrences("a", ""), 0);
}

TEST(Text, ListHelpers) {
    EXPECT_EQ(insert_text("2#", "１＃", 0), "1#2#");
    EXPECT_EQ(dedupe_list("a#b#a#", "#", true), "a#b");
    EXPECT_EQ(dedupe_list("", "#", true), "");
    Texts characters{"old"};
    EXPECT_EQ(split_characters("中\r\n\ra\xD6", characters), 5);
    EXPECT_THAT(characters, ElementsAre("中", "\r\n", "\r", "a", "\xD6"));
    EXPECT_EQ(index_of_text(characters, "a"), 4);
    EXPECT_EQ(index_of_text(characters, "b"), -1);
}

TEST(Numbers, ReadWhatLeadsAndSaturate) {
    const struct {
        const char* text;
        std::int64_t wide;
        int narrow;
    } cases[] = {
        {"", 0, 0},
        {"abc", 0, 0},
        {"+-1", 0, 0},
        {" -42abc", -42, -42},
        {"　＋１２３", 123, 123},
        {"4294967297", 4294967297, INT32_MAX},
        {"99999999999999999999", INT64_MAX, INT32_MAX},
        {"-99999999999999999999", INT64_MIN, INT32_MIN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(to_int64(c.text), c.wide) << c.text;
        EXPECT_EQ(to_int(c.text), c.narrow) << c.text;
    }
}

}  // namespace
}  // namespace pelorin
