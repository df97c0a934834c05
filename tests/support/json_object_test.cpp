#include "support/json_object.h"

#include <gmock/gmock.h>

namespace pelorin {
namespace {

using testing::ElementsAre;

JsonObject parsed(std::string_view text) {
    JsonObject json;
    EXPECT_TRUE(json.parse(text)) << text;
    return json;
}

TEST(JsonObject, PathsGiveTypesAndTexts) {
    const JsonObject json = parsed(
        R"({"s":"淺x","n":1.50,"t":true,"z":null,"a":[1,["2",null]],"o":{"it's":{"名":7}},"data":3})");
    const struct {
        const char* path;
        JsonType type;
        const char* text;
    } cases[] = {
        {"s", JsonType::string, "淺x"},
        {"n", JsonType::number, "1.5"},
        {"t", JsonType::boolean, "true"},
        {"z", JsonType::null, ""},
        {"a", JsonType::array, "1,2,"},
        {"['a'][1][0]", JsonType::string, "2"},
        {"o", JsonType::object, "[object Object]"},
        {R"(o['it\'s'].名)", JsonType::number, "7"},
        {"da.n", JsonType::number, "1.5"},
        {"data", JsonType::number, "3"},
        {"missing", JsonType::null, ""},
        {"a[99999999999999999999]", JsonType::null, ""},
        {"missing.x", JsonType::other, ""},
        {"z.x", JsonType::other, ""},
        {"da.missing", JsonType::other, ""},
        {"a[", JsonType::other, ""},
        {"a['0]", JsonType::other, ""},
        {"a.0", JsonType::other, ""},
        {"s;alert(1)", JsonType::other, ""},
        {"s\xD6", JsonType::other, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(json.type_of(c.path), c.type) << c.path;
        EXPECT_EQ(json.get_text(c.path), c.text) << c.path;
    }
    std::string path = "a[0]";
    EXPECT_TRUE(json.resolve_path(path));
    EXPECT_EQ(path, "da.a[0]");
    EXPECT_EQ(json.get_number("a[1][0]"), 2);
    EXPECT_EQ(json.get_object("o").to_text(), R"({"it's":{"名":7}})");
    EXPECT_EQ(json.array_get_object(1, "a").array_count(), 2);
    EXPECT_EQ(json.array_count("o"), 0);
}

TEST(JsonObject, WritesCompactTextInMemberOrder) {
    EXPECT_EQ(JsonObject().to_text(), "{}");
    const JsonObject json = parsed(
        "{ \"b\":0, \"2\":[1.0,1e21,1e-7,0.00001], \"淺\":\"\x9C[\x9C]\\n\", \"b\":{\"c\":1} }");
    EXPECT_EQ(json.to_text(),
              "{\"b\":{\"c\":1},\"2\":[1,1e+21,1e-7,0.00001],\"淺\":\"\x9C[\x9C]\\n\"}");
    Texts texts;
    EXPECT_EQ(json.member_names(texts), 3);
    EXPECT_THAT(texts, ElementsAre("b", "2", "淺"));
    EXPECT_EQ(json.member_names(texts, "[2]"), 0);
    EXPECT_EQ(json.leaf_values(texts), 1);
    EXPECT_EQ(json.leaf_values(texts, "", true), 6);
    EXPECT_EQ(texts.front(), "1");
}

TEST(JsonObject, BadDocumentsLeaveNull) {
    for (const std::string& text :
         {std::string(), std::string("nonsense"), std::string("{\"a\":"), std::string("{}\xD6"),
          std::string("\"plain\""), std::string(100'000, '[') + std::string(100'000, ']')}) {
        JsonObject json;
        JsonError error;
        EXPECT_FALSE(json.parse(text, false, &error)) << text.substr(0, 20);
        EXPECT_EQ(json.to_text(), "null");
        EXPECT_NE(error.number, 0);
        EXPECT_NE(error.description, "");
    }
    JsonError error;
    JsonObject().parse("{\n  ?", false, &error);
    EXPECT_EQ(std::pair(error.line, error.column), std::pair(2, 3));
    JsonObject().parse("1", false, &error);
    EXPECT_EQ(error.number, 0);
}

TEST(JsonObject, ReadsQuotedDocumentsAndHalfEmoji) {
    EXPECT_EQ(parsed(R"("{\"a\":1}")").get_text("a"), "1");
    JsonObject literal;
    literal.parse(R"("{}")", true);
    EXPECT_EQ(literal.type_of(), JsonType::string);
    EXPECT_EQ(parsed(R"(["\ud83d\ude00\ud83d","\\ud83d"])").get_text(), "😀?,\\ud83d");
}

TEST(JsonObject, KeepsTheEuroSign) {
    EXPECT_EQ(parsed("{\"\x80\":\"5\x80\x81\x80\\u20AC\"}").get_text("['\x80']"),
              "5\x80\x81\x80\x80");
}

TEST(JsonObject, FillsALargeNumberUpWithZeros) {
    EXPECT_EQ(parsed("[553929842309e8,-1.2345678901234568e17,1e20,9007199254740992.0]").get_text(),
              "55392984230900000000,-123456789012345680,100000000000000000000,9007199254740992");
}

TEST(JsonObject, SetValueProtectsBackslashes) {
    JsonObject json;
    json.set_value("a", "淺\\n\"\r");
    json.array_add("\\n", "b");
    EXPECT_EQ(json.to_text(), R"({"a":"淺\n\"\r","b":["\\n"]})");
    EXPECT_EQ(json.get_text("a"), "淺\\n\"\r");
}

TEST(JsonObject, MergesIntoObjectsOnly) {
    JsonObject json = parsed(R"({"o":{"n":1,"a":[1],"o":{"x":1},"k":0},"s":"x"})");
    json.set_value("o", R"({"n":2,"a":[2],"o":{"y":2},"new":3})", true);
    json.set_value("o", "", true);
    json.set_value("s", R"({"b":2})", true);
    json.set_value("e", "", true);
    EXPECT_EQ(json.to_text(),
              R"({"o":{"n":2,"a":[1,2],"o":{"x":1,"y":2},"k":0,"new":3},"s":{"b":2},"e":{}})");
    json.set_expression("o", "{}");
    EXPECT_EQ(json.get_json("o"), "{}");
}

TEST(JsonObject, ChangesArraysAndNumbers) {
    JsonObject json = parsed(R"({"a":5,"gone":1})");
    json.array_add("x", "a");
    json.array_add("[]", "a", true, true);
    json.array_set(3, "a", "y");
    json.array_remove(1, "a");
    json.remove("gone");
    json.set_number("n", 1.0 / 3);
    EXPECT_EQ(json.to_text(), R"({"a":[[],null,"y"],"n":0.3333333333333})");
}

TEST(JsonObject, AFailedChangeChangesNothing) {
    JsonObject json = parsed(R"({"a":[],"s":"x"})");
    const std::string deepest = std::string(max_json_depth, '[') + std::string(max_json_depth, ']');
    EXPECT_FALSE(json.set_value("missing.x", "1"));
    EXPECT_FALSE(json.set_value("s", "{", true));
    EXPECT_FALSE(json.set_value("s", "中\xD6"));
    EXPECT_FALSE(json.set_expression("s", deepest));
    EXPECT_FALSE(json.array_add("{", "s", true));
    EXPECT_FALSE(json.array_set(INT32_MAX, "a", "x"));
    EXPECT_FALSE(json.array_set(-1, "a", "x"));
    EXPECT_FALSE(json.array_remove(INT32_MIN, "a"));
    EXPECT_EQ(json.to_text(), R"({"a":[],"s":"x"})");
}

TEST(JsonObject, CopiesShareTheDocumentUntilAParse) {
    JsonObject json;
    JsonObject copy = json;
    copy.set_value("a", "1");
    EXPECT_TRUE(json.script_engine()->exists(JsonPath(".a")));
    copy.parse("[]");
    EXPECT_EQ(json.to_text(), R"({"a":"1"})");
}

}  // namespace
}  // namespace pelorin
