#include <gtest/gtest.h>

#include <string>

#include "text/Utf16.h"

using namespace tavro;

TEST(Utf16, LengthCountsUtf16Units) {
    struct Case {
        std::string text;
        size_t units;
    } cases[] = {
        {"", 0},
        {"abc", 3},
        {"你好", 2},
        {"a\xF0\x9F\x98\x80" "b", 4},  // emoji: a surrogate pair
        {"\xFF", 1},                    // a bad byte counts as one replacement character
    };
    for (const auto& c : cases) EXPECT_EQ(utf::utf16Length(c.text), c.units) << c.text;
}

TEST(Utf16, SubstrNeverSplitsASurrogatePair) {
    const std::string emoji = "\xF0\x9F\x98\x80";
    const std::string s = "a" + emoji + "b";  // units: a=0, pair=1..2, b=3
    struct Case {
        size_t start, count;
        std::string expected;
    } cases[] = {
        {0, 1, "a"},
        {0, 2, "a"},  // ends inside the pair
        {0, 3, "a" + emoji},
        {2, 2, "b"},  // starts inside the pair
        {1, std::string::npos, emoji + "b"},
        {4, 5, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(utf::utf16Substr(s, c.start, c.count), c.expected) << c.start << "+" << c.count;
}

TEST(Utf16, BadUtf8DecodesAsReplacementWithoutLosingWhatFollows) {
    struct Case {
        std::string bytes;
        std::u32string expected;
    } cases[] = {
        {"\xE4\xBD", U"\uFFFD"},                 // cut short at the end
        {"\xE4" "a", U"\uFFFDa"},                // cut short by an ASCII byte
        {"\xC0\x80x", U"\uFFFD\uFFFDx"},         // overlong
        {"\xED\xA0\x80", U"\uFFFD"},             // an encoded surrogate
        {"\xE4\xBD\xA0\xF0\x9F\x98\x80", U"\u4F60\U0001F600"},
    };
    for (const auto& c : cases) EXPECT_EQ(utf::decode(c.bytes), c.expected);
}
