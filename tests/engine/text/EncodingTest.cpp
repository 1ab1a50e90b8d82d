/*
 * Fixes the behaviour of the Base64, UTF-8 and percent encodings through tables of good and bad
 * input and through round trips. The decoders treat errors in two ways: Base64 and URL decoding
 * give an empty optional for malformed text, so callers must check, while UTF-8 decoding accepts
 * it and puts in replacement characters. The tests share no state and need no engine.
 */
#include "engine/text/Base64.h"
#include "engine/text/UrlEscape.h"
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace hm {
namespace {

TEST(Base64, StandardVectorsBothWays) {
    struct Case {
        const char* plain;
        const char* encoded;
    };
    // Lengths 0 to 6 pass through each remainder modulo 3: one byte left over gives two padding
    // signs, two give one, none gives none. For example 'f' is 01100110, split into 011001 = 25 =
    // 'Z' and 10 padded to 100000 = 32 = 'g'.
    const Case cases[] = {
        {"", ""},          {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Base64::encode(std::string_view(c.plain)), c.encoded);
        EXPECT_EQ(Base64::decodeToString(c.encoded), std::string(c.plain)) << c.encoded;
    }
}

TEST(Base64, AllByteValuesRoundTripWithTheStandardAlphabet) {
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<std::uint8_t>(i));
    std::string text = Base64::encode(bytes);
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="), std::string::npos);
    EXPECT_EQ(Base64::decode(text), bytes);
    // The bits form the groups 62, 63 and 60. The first two are the symbols '+' and '/', which the
    // URL-safe alphabet replaces.
    EXPECT_EQ(Base64::encode(std::vector<std::uint8_t>{0xFB, 0xFF}), "+/8=");
}

TEST(Base64, RejectsMalformedText) {
    // Covers lengths that aren't a multiple of four, misplaced or surplus padding, text after
    // padding, and foreign characters, among them the '-' and '_' of the URL-safe alphabet.
    for (const char* bad : {"Zg=", "Zg", "Z", "Z===", "=Zg=", "Zg=a", "Zg==Zg==", "Zm9v!", "Zm-v", "Zm_v", "Zm9v===="}) {
        EXPECT_FALSE(Base64::decode(bad).has_value()) << bad;
    }
}

TEST(Base64, SkipsLineBreaksOfPastedText) {
    EXPECT_EQ(Base64::decodeToString("Zm9v\r\nYmFy\n"), std::string("foobar"));
}

TEST(Utf8, ValidationTable) {
    struct Case {
        const char* text;
        bool valid;
    };
    // The bad rows sit next to the limits: C0 AF would decode to 0x2F, a second spelling of '/',
    // ED A0 80 to D800, the first surrogate, and F4 90 80 80 to 110000, one past the last code
    // point.
    const Case cases[] = {
        {"plain", true},
        {"caf\xC3\xA9", true},          // é
        {"\xE2\x82\xAC", true},         // €
        {"\xF0\x9F\x98\x80", true},     // U+1F600
        {"\xC0\xAF", false},            // overlong '/'
        {"\xE0\x80\xAF", false},        // overlong, three bytes
        {"\xED\xA0\x80", false},        // surrogate
        {"\xF4\x90\x80\x80", false},    // above U+10FFFF
        {"\xE2\x82", false},            // cut off
        {"\x80", false},                // lone continuation byte
        {"a\xFF", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8::isValid(c.text), c.valid) << c.text;
}

TEST(Utf8, EncodeDecodeRoundTrip) {
    const std::u32string points = {U'A', 0xE9, 0x20AC, 0x1F600, 0x10FFFF};
    std::string text = Utf8::encode(points);
    EXPECT_TRUE(Utf8::isValid(text));
    // The points need 1, 2, 3, 4 and 4 bytes, 14 in all, whereas length() below counts the 5 code
    // points.
    EXPECT_EQ(text.size(), 1u + 2 + 3 + 4 + 4);
    EXPECT_EQ(Utf8::decode(text), points);
    EXPECT_EQ(Utf8::length(text), points.size());
}

TEST(Utf8, BadInputBecomesReplacementCharacters) {
    // The literal is split because a hex escape swallows every hex digit that follows, and 'b' is
    // one.
    EXPECT_EQ(Utf8::decode("a\xFF" "b"), (std::u32string{U'a', Utf8::kReplacement, U'b'}));
    // Each of the two bad bytes gets its own replacement character, EF BF BD.
    EXPECT_EQ(Utf8::sanitize("a\xC0\xAF" "b"), "a\xEF\xBF\xBD\xEF\xBF\xBD" "b");
    EXPECT_EQ(Utf8::encode(char32_t{0xD800}), "\xEF\xBF\xBD");
    EXPECT_EQ(Utf8::encode(char32_t{0x110000}), "\xEF\xBF\xBD");
    const std::uint8_t withBom[] = {0xEF, 0xBB, 0xBF, 'h', 'i'};
    // A leading byte order mark is dropped and doesn't become a character.
    EXPECT_EQ(Utf8::fromBytes(withBom), "hi");
}

TEST(UrlEscape, EscapesAllButUnreserved) {
    // Escaping works on bytes, so the two-byte é becomes two escapes with upper-case digits.
    EXPECT_EQ(UrlEscape::escape("a b&c=d/\xC3\xA9"), "a%20b%26c%3Dd%2F%C3%A9");
    EXPECT_EQ(UrlEscape::escape("AZaz09-_.~"), "AZaz09-_.~");
    EXPECT_EQ(UrlEscape::escape("a b", true), "a+b");
}

TEST(UrlEscape, UnescapeRoundTripAndRejectsBadEscapes) {
    const std::string raw = "id=12 & name=\xC3\xA9t\xC3\xA9+x";
    // The raw text holds a plus sign and blanks together, which survive only if '+' itself is
    // escaped.
    EXPECT_EQ(UrlEscape::unescape(UrlEscape::escape(raw)), raw);
    EXPECT_EQ(UrlEscape::unescape("a+b", true), std::string("a b"));
    // A plus means a blank only when the flag is given, so both directions have to use the same
    // setting.
    EXPECT_EQ(UrlEscape::unescape("a+b"), std::string("a+b"));
    for (const char* bad : {"%zz", "%4", "abc%", "%G0"}) EXPECT_FALSE(UrlEscape::unescape(bad).has_value()) << bad;
}

} // namespace
} // namespace hm
