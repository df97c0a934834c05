#include "support/escapes.h"

#include <gmock/gmock.h>

#include "support/encodings.h"
#include "support/hex.h"

namespace pelorin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Escapes, Normalisation) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {R"(\u4e2d\u4E2D\u0041)", "中中A"},
        {R"(a\nb\)", R"(a\nb\)"},
        {R"(\\u0041)", R"(\\u0041)"},
        {R"(\ud83d\ude00)", R"(\uD83D\uDE00)"},
        {"a😀b", R"(a\uD83D\uDE00b)"},
        {"\\😀", R"(\\uD83D\uDE00)"},
        {"À", R"(\u00C0)"},
        {R"(\uD83Dab)", "ab"},
        {R"(\uD83Da)", R"(\uD83Da)"},
        {R"(\uD83D\u00)", R"(\uD83D\u00)"},
        {R"(\uD83D\u0041)", "A"},
        {R"(\uDE00\uDE00)", ""},
        {R"(\u0000)", "0000"},
        {R"(C:\users\me)", R"(C:\users\me)"},
        {R"(\u12)", R"(\u12)"},
        {"\x01\\u0001", "  "},
        {"5\x80\\u20ac", "5\x80\x80"},
        {"\x81\x80\x80\xA2\xE3\xB0\xA2\xE3\x80", "\x81\x80\x80\xA2\xE3\xB0\xA2\xE3\x80"},
        {"中\xD6", "中"},
        {"中\x94\x39\xFC", "中"},
        {"淺u0041\x9C[\x9C]", "淺u0041\x9C[\x9C]"},
    };
    for (const auto& [text, normal] : cases)
        EXPECT_EQ(normalise_message_text(text), normal) << text;
}

TEST(Escapes, BracketsAreEscapedButSecondBytesAreNot) {
    const char* text = "[a\\淺\x9C[\x9C]]";
    const char* code = "\\u005ba\\u005c淺\x9C[\x9C]\\u005d";
    EXPECT_EQ(code_text(text), code);
    EXPECT_EQ(encode_unicode_escapes(decode_unicode_escapes(text), true), code);
    EXPECT_EQ(encode_unicode_escapes(Bytes{'a', 0, 'b'}, false), "a");
}

TEST(Encodings, ConvertOrGiveNothing) {
    const Bytes utf16be = gb18030_to_utf16be("A中😀");
    EXPECT_EQ(bytes_to_hex_text(utf16be), "00414E2DD83DDE00");
    EXPECT_EQ(bytes_to_hex_text(utf16be_to_utf8(utf16be)), "41E4B8ADF09F9880");
    EXPECT_EQ(utf16be_to_gb18030(utf8_to_utf16be(utf16be_to_utf8(utf16be))), "A中😀");
    EXPECT_EQ(utf16be_to_gb18030(Bytes{0, 'a', 0, 0, 0, 'b'}), "a");
    EXPECT_THAT(gb18030_to_utf16be("中\xD6"), IsEmpty());
    EXPECT_THAT(utf16be_to_utf8(Bytes{0xD8, 0x3D}), IsEmpty());
    EXPECT_THAT(utf8_to_utf16be(Bytes{'a', 0xFF}), IsEmpty());
}

TEST(Hex, TextsAndBytes) {
    Bytes bytes = hex_text_to_bytes("0a F　f\r\nz1 7");
    EXPECT_THAT(bytes, ElementsAre(0x0A, 0xFF, 0x01));
    reverse_bytes(bytes);
    EXPECT_EQ(bytes_to_hex_text(bytes), "01FF0A");
    EXPECT_TRUE(is_hex_text(gb18030_to_utf16be("09afAF")));
    EXPECT_FALSE(is_hex_text(gb18030_to_utf16be("0g")));
}

}  // namespace
}  // namespace pelorin
