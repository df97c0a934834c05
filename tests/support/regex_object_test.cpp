#include "support/regex_object.h"

#include <gtest/gtest.h>

namespace pelorin {
namespace {

TEST(RegexObject, GivesMatchesAndGroupsWithBytePositions) {
    RegexObject regex;
    ASSERT_TRUE(regex.execute("(群)(\\d+)(x)?", "淺群12，群3"));
    EXPECT_EQ(regex.match_count(), 2);
    EXPECT_EQ(regex.submatch_count(), 3);
    int position = 0;
    EXPECT_EQ(regex.match_text(2, &position), "群3");
    EXPECT_EQ(position, 8);
    EXPECT_EQ(regex.submatch_text(1, 2, &position), "12");
    EXPECT_EQ(position, 4);
    EXPECT_EQ(regex.replace("$2号$1"), "淺12号群，3号群");
    for (const auto& [n, m] : {std::pair{0, 1}, {3, 1}, {1, 0}, {1, 3}, {1, 9}}) {
        EXPECT_EQ(regex.submatch_text(n, m, &position), "");
        EXPECT_EQ(position, -1);
    }
}

TEST(RegexObject, HonoursItsOptions) {
    const auto count = [](auto... arguments) {
        RegexObject regex;
        return regex.execute(arguments...) ? regex.match_count() : -1;
    };
    EXPECT_EQ(count("^a", "a\nA"), 2);
    EXPECT_EQ(count("^a", "a\nA", true), 1);
    EXPECT_EQ(count("^a", "a\na", false, false), 1);
    EXPECT_EQ(count("a", "aa", false, true, false), 1);
    EXPECT_EQ(count("#引号", "\"\"#引号", false, true, true, true), 2);
    EXPECT_EQ(count("#引号", "\"\"#引号"), 1);
    EXPECT_EQ(count("\\\\", "淺"), 0);
    EXPECT_EQ(count("淺", "淺\xD6"), 1);
}

TEST(RegexObject, ABadPatternFailsAndLeavesCopiesAlone) {
    RegexObject regex;
    EXPECT_EQ(regex.pattern(), "");
    regex.execute("b", "abc");
    const RegexObject copy = regex;
    EXPECT_FALSE(regex.execute("(", "abc"));
    EXPECT_EQ(regex.match_count(), 0);
    EXPECT_EQ(regex.replace("x"), "");
    EXPECT_EQ(copy.replace("x"), "axc");
}

}  // namespace
}  // namespace pelorin
