/*
 * Pins down the string helpers with literal inputs and expected results: trimming, splitting, case
 * mapping, searching, replacing and hashing. The tests share no state, so they can run in any
 * order. Case mapping is checked on UTF-8 text spelled out as byte escapes, which keeps the
 * compared bytes independent of how this source is encoded.
 */
#include "engine/text/Strings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hm {
namespace {

using Parts = std::vector<std::string>;

TEST(Strings, TrimAndBlanks) {
    EXPECT_EQ(Strings::trim(" \t a b \r\n"), "a b");
    EXPECT_EQ(Strings::trimStart("  a "), "a ");
    EXPECT_EQ(Strings::trimEnd("  a "), "  a");
    EXPECT_EQ(Strings::trim("   "), "");
    EXPECT_EQ(Strings::removeBlanks(" 1 234\t567 "), "1234567");
    EXPECT_TRUE(Strings::isNullOrWhiteSpace(""));
    EXPECT_TRUE(Strings::isNullOrWhiteSpace(" \t\n"));
    EXPECT_FALSE(Strings::isNullOrWhiteSpace(" x "));
}

TEST(Strings, Splitting) {
    EXPECT_EQ(Strings::splitBlanks("  give  coins\t100 "), (Parts{"give", "coins", "100"}));
    EXPECT_EQ(Strings::splitBlanks("   "), Parts{});
    // Empty pieces are kept, so n separators give n + 1 parts: three commas give four here. By the
    // same rule the empty text below gives one empty part, while splitBlanks gives none.
    EXPECT_EQ(Strings::split("a,,b,", ','), (Parts{"a", "", "b", ""}));
    EXPECT_EQ(Strings::split("", ','), Parts{""});
    EXPECT_EQ(Strings::splitBeforeCapitals("MaxHealthBonus"), (Parts{"Max", "Health", "Bonus"}));
    // Each capital starts a part of its own, so HP falls into two.
    EXPECT_EQ(Strings::splitBeforeCapitals("maxHP"), (Parts{"max", "H", "P"}));
    EXPECT_EQ(Strings::splitBeforeCapitals(""), Parts{});
    EXPECT_EQ(Strings::join({"a", "b", "c"}, ", "), "a, b, c");
}

TEST(Strings, CaseMappingTable) {
    struct Case {
        const char* upper;
        const char* lower;
    };
    // Some literals are cut in two after an escape because \x takes in as many hex digits as
    // follow: \x89 and the C of COLE would otherwise be read as one number.
    const Case cases[] = {
        {"HELLO 123", "hello 123"},
        {"\xC3\x89" "COLE", "\xC3\xA9" "cole"},                               // ÉCOLE
        {"\xC5\x81\xC3\x93" "D\xC5\xB9", "\xC5\x82\xC3\xB3" "d\xC5\xBA"},     // ŁÓDŹ
        {"\xD0\x9F\xD0\xA0\xD0\x98\xD0\x92\xD0\x95\xD0\xA2", "\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"}, // ПРИВЕТ
        {"\xCE\x91\xCE\x98\xCE\x97\xCE\x9D\xCE\x91", "\xCE\xB1\xCE\xB8\xCE\xB7\xCE\xBD\xCE\xB1"},                 // ΑΘΗΝΑ
        {"\xC4\x9E\xC5\x9E", "\xC4\x9F\xC5\x9F"},                             // ĞŞ
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Strings::toLower(c.upper), c.lower);
        EXPECT_EQ(Strings::toUpper(c.lower), c.upper);
        EXPECT_TRUE(Strings::equalsIgnoreCase(c.upper, c.lower));
    }
    EXPECT_EQ(Strings::toUpper("stra\xC3\x9F" "e"), "STRA\xC3\x9F" "E"); // ß has no one-letter upper case
    EXPECT_EQ(Strings::toLower("a\xFF" "B"), "a\xFF" "b");               // unreadable bytes pass through
    EXPECT_FALSE(Strings::equalsIgnoreCase("abc", "abd"));
    EXPECT_FALSE(Strings::equalsIgnoreCase("abc", "ab"));
}

TEST(Strings, ContainsAndReplace) {
    EXPECT_TRUE(Strings::contains("hollow march", "w m"));
    EXPECT_FALSE(Strings::contains("hollow", "march"));
    EXPECT_EQ(Strings::replace("aaa", "aa", "b"), "ba");
    EXPECT_EQ(Strings::replace("a.b.c", ".", ""), "abc");
    // Inserted text is not searched again; a replacement that holds its own pattern would
    // otherwise never end.
    EXPECT_EQ(Strings::replace("x{0}y{0}", "{0}", "{0}{0}"), "x{0}{0}y{0}{0}");
    EXPECT_EQ(Strings::replace("abc", "", "x"), "abc");
}

TEST(Strings, Fnv1aHashIsStable) {
    // No bytes are mixed in, so this is the FNV-1a start value itself.
    EXPECT_EQ(Strings::hash32(""), 0x811C9DC5u);
    EXPECT_EQ(Strings::hash32("a"), 0xE40C292Cu);
    EXPECT_EQ(Strings::hash32("foobar"), 0xBF9CF968u);
}

} // namespace
} // namespace hm
