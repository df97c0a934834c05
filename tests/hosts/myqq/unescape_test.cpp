// The decoders for the escapes in MyQQ's answers.
#include "hosts/myqq/unescape.h"

#include <gmock/gmock.h>

namespace pelorin {
namespace {

using Case = std::pair<const char*, const char*>;

TEST(Unescape, ReadsAStringLiteralAndThenItsPercentEscapes) {
    const Case cases[] = {
        {"", ""},
        {"\\u4e2d%41%u6587", "中A文"},
        {R"(\"\\\/\n\t\q\中)", "\"\\/\n\tq中"},
        {R"(\x41\101\477\x2541)", "AA'7A"},
        {"a\\\nb", "ab"},
        {"\ra\r\nb", "a\r\nb"},
        {R"(it's ’ \'+run()+')", "it's ' '+run()+'"},
        {"淺n淺u0041淺", "淺n淺u0041淺"},
        // No literal could hold these, so their other backslashes stay.
        {"\\u4e2d\\t'\r\n\\", "中\\t'\r\n\\"},
        {"%41\\t\n", "A\\t\n"},
        {"%41\\t\\xZ", "A\\t\\xZ"},
    };
    for (const auto& [text, decoded] : cases) EXPECT_EQ(unescape_via_script(text), decoded) << text;
}

TEST(Unescape, KeepsAPercentSignThatStartsNoEscape) {
    const Case cases[] = {
        {"100%", "100%"},     {"%4", "%4"},     {"%zz%u4e2", "%zz%u4e2"},
        {"%%41", "%A"},       {"%2541", "%41"}, {"a%00b%u0000c", "abc"},
        {"%b7%u4E2D", "·中"}, {"%ud83d", "?"},
    };
    for (const auto& [text, decoded] : cases) EXPECT_EQ(percent_u_decode(text), decoded) << text;
}

TEST(Unescape, ReadsWideHexadecimalNumbers) {
    EXPECT_EQ(hex_text_to_number("1 fF00 0000"), 0x1FF000000);
}

TEST(Unescape, WideTextEndsAtItsNulOrItsLastByte) {
    const Bytes text{0x2D, 0x4E, 'A', 0, 'B', 0, 0, 0, 'C', 0};
    EXPECT_EQ(wide_text_to_ansi(text), "中AB");
    EXPECT_EQ(wide_text_to_ansi(ByteView(text).first(4)), "中A");
    EXPECT_EQ(wide_text_to_ansi({}), "");
}

TEST(Unescape, DecodesEachEntityOnce) {
    std::string text = "&lt;&gt;\\u003c\\u003e&#92;&nbsp;&quot;&#39;\\u0026 &amp;lt; &LT; 淺u003c";
    EXPECT_EQ(html_entity_unescape(text), "<><>\\ \"'& &lt; &LT; 淺u003c");
    EXPECT_EQ(text, "<><>\\ \"'& &lt; &LT; 淺u003c");
}

}  // namespace
}  // namespace pelorin
