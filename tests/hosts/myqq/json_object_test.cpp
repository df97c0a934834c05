// MyqqJsonObject: its key rules, the forms of its texts, and its changes.
#include "hosts/myqq/json_object.h"

#include <gmock/gmock.h>

namespace pelorin {
namespace {

using testing::ElementsAre;

const char sample[] = R"({"qq":1234567890,"long":123456789012345,"half":1.5,"digits":"42",
    "name":"淺\\\"␀","list":[7,{"a":true}],"none":null,"inner":{"a,b":1,"parseJSON":2}})";

TEST(MyqqJsonObject, TellsAnEmptyTextFromOneThatIsNotJson) {
    const struct {
        const char* text;
        bool parsed;
        const char* document;
    } cases[] = {
        {"", false, ""},
        {"run()", false, "null"},
        {"null", false, "null"},
        {"[1, 2]", true, "[1,2]"},
        {R"("{\"a\":1}")", true, R"({"a":1})"},
    };
    MyqqJsonObject json;
    EXPECT_EQ(json.to_text(), "{}");
    for (const auto& c : cases) {
        EXPECT_EQ(json.parse(c.text), c.parsed) << c.text;
        EXPECT_EQ(json.to_text(), c.document) << c.text;
    }
}

TEST(MyqqJsonObject, ReadsAMemberAsTextAndAsObject) {
    const struct {
        const char *key, *text, *object;
    } cases[] = {
        {"qq", "1234567890", "1234567890"},
        {"long", "1.234567890123e+14", "123456789012345"},
        {"['long']", "123456789012345", "123456789012345"},
        {"half", "1.5", "1.5"},
        {"digits", "42", "42"},
        {"name", "淺\\\"␀", "null"},
        {"list[1].a", "true", "true"},
        {"none", "", "null"},
        {"missing", "", ""},
        {"da.qq", "", ""},
        {"qq+1", "", ""},
        {"", "", ""},
    };
    const MyqqJsonObject json(sample);
    for (const auto& c : cases) {
        EXPECT_EQ(json.get_text(c.key), c.text) << c.key;
        EXPECT_EQ(json.get_object(c.key).to_text(), c.object) << c.key;
    }
    EXPECT_EQ(json.get_text("['digits']", true), "\"42\"");
    EXPECT_EQ(json.get_text("long", true), "123456789012345");
    EXPECT_EQ(json.array_get_text(0, "list"), "7");
    EXPECT_EQ(json.array_get_text(1, "list", true), R"({"a":true})");
    EXPECT_EQ(json.array_get_object(1, "list").get_json("a"), "true");
}

TEST(MyqqJsonObject, TheOtherReadsTakeNoBracketInFront) {
    const MyqqJsonObject json(sample);
    const std::pair<const char*, int> types[] = {
        {"", 4},     {"list", 5},    {"name", 6},       {"qq", 2},      {"list[1].a", 1},
        {"none", 0}, {"missing", 0}, {"missing.a", -1}, {"['qq']", -1},
    };
    for (const auto& [key, type] : types) EXPECT_EQ(json.type_of(key), JsonType{type}) << key;

    EXPECT_TRUE(json.exists("half"));
    EXPECT_EQ(json.get_number("half"), 1.5);
    for (const char* key : {"['half']", "missing", ""}) {
        EXPECT_FALSE(json.exists(key)) << key;
        EXPECT_EQ(json.get_number(key), 0) << key;
        EXPECT_EQ(json.get_json(key), "") << key;
    }
}

TEST(MyqqJsonObject, CountsAndNamesMembers) {
    const std::pair<const char*, Texts> cases[] = {
        {"inner", {"a,b", "parseJSON"}},
        {"['list']", {"0", "1"}},
        {"name", {}},
        {"missing", {}},
    };
    const MyqqJsonObject json(sample);
    Texts names;
    for (const auto& [key, expected] : cases) {
        EXPECT_EQ(json.count(key), std::ssize(expected)) << key;
        EXPECT_EQ(json.member_names(names, key), std::ssize(expected)) << key;
        EXPECT_EQ(names, expected) << key;
    }
    EXPECT_EQ(json.count(), 8);
}

TEST(MyqqJsonObject, ChangesMembersWithoutMerging) {
    MyqqJsonObject json(R"({"a":{"old":1},"gone":1})");
    json.set_value("a", R"({"new":2})", true);
    json.set_value("empty", "", true);
    json.set_value("text", "淺\\n'");
    json.set_number("a.third", 1.0 / 3);
    json.array_add("x", "list");
    json.array_add("[1]", "list", true);
    json.remove("gone");
    const std::string changed = json.to_text();
    EXPECT_EQ(
        changed,
        R"({"a":{"new":2,"third":0.3333333333333},"empty":{},"text":"淺\\n'","list":["x",[1]]})");

    EXPECT_FALSE(json.set_expression("a", ""));
    EXPECT_FALSE(json.set_value("a", "run()", true));
    EXPECT_FALSE(json.set_value("missing.a", "x"));
    EXPECT_FALSE(json.set_value("", "x"));
    EXPECT_FALSE(json.set_root("{", true));
    EXPECT_EQ(json.to_text(), changed);
}

TEST(MyqqJsonObject, ChangesTheRoot) {
    MyqqJsonObject json;
    Texts states;
    json.reset_as(JsonType::array);
    states.push_back(json.to_text());
    for (const char* element : {"a", "b", "c"}) json.array_add(element);
    json.array_set(2, "3", true);
    json.array_remove(0);
    json.reset_as(JsonType::string);
    states.push_back(json.to_text());
    json.reset_as(JsonType::null);
    states.push_back(json.to_text());
    json.set_root("1");
    states.push_back(json.to_text());
    json.clear();
    states.push_back(json.to_text());
    EXPECT_THAT(states, ElementsAre("[]", R"(["b",3])", "{}", "\"1\"", "{}"));
}

TEST(MyqqJsonObject, CopiesShareTheDocumentUntilOneParses) {
    MyqqJsonObject json;
    const MyqqJsonObject copy = json;
    json.set_value("a", "", true);
    json.get_object("a").set_value("only_in", "that object");
    json.parse("[]");
    EXPECT_EQ(copy.to_text(), R"({"a":{}})");
}

}  // namespace
}  // namespace pelorin
