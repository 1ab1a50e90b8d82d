/*
 * Checks the text rules of the protocol: cutting a byte stream into lines, measuring bracket
 * depth, refusing unprintable text and ordering version numbers. The functions are called
 * directly, without a running service, mostly from tables of cases.
 */
#include <gtest/gtest.h>

#include "server/Protocol.h"
#include "server/Service.h"

namespace hm::server {
namespace {

TEST(LineFraming, SplitsLinesAcrossChunksAndDropsCarriageReturns) {
    LineSplitter s(16);
    std::vector<std::string> lines;
    EXPECT_TRUE(s.feed("ab", lines));
    // abc is joined across the two chunks, the two line breaks in a row give an empty line, and
    // the f without a line break stays behind as the one buffered byte.
    EXPECT_TRUE(s.feed("c\r\nde\n\nf", lines));
    EXPECT_EQ(lines, (std::vector<std::string>{"abc", "de", ""}));
    EXPECT_EQ(s.buffered(), 1u);
}

TEST(LineFraming, ALineOverTheLimitFailsForGood) {
    struct Case {
        std::vector<std::string> chunks;
        bool fits;
    };
    // With a limit of 8, neither the line break nor a carriage return before it is counted. The
    // limit holds per line: the last case joins 5 + 3 bytes to a full line and still fits another
    // of 8.
    const Case cases[] = {
        {{std::string(8, 'x') + "\n"}, true},
        {{std::string(8, 'x') + "\r\n"}, true},
        {{std::string(9, 'x') + "\n"}, false},
        {{std::string(5, 'x'), std::string(5, 'x')}, false}, // no newline yet, already too long
        {{std::string(5, 'x'), std::string(3, 'x') + "\n" + std::string(8, 'y') + "\n"}, true},
    };
    for (const auto& c : cases) {
        LineSplitter s(8);
        std::vector<std::string> lines;
        bool ok = true;
        // feed stands before && so that each chunk is fed even after one has failed.
        for (const auto& chunk : c.chunks) ok = s.feed(chunk, lines) && ok;
        EXPECT_EQ(ok, c.fits) << c.chunks.front();
        EXPECT_EQ(s.failed(), !c.fits);
        if (!c.fits) {
            EXPECT_FALSE(s.feed("z\n", lines)) << "a failed splitter takes nothing more";
        }
    }
}

// Gives a text of exactly the asked depth, with the outer brace counting as one: depth 3 makes
// {"a":[[]]}. The depth must be at least 1, since depth - 1 is unsigned.
std::string nested(std::size_t depth, const std::string& tail = "") {
    return "{\"a\":" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + tail + "}";
}

TEST(LineNesting, OnlyBracketsOutsideTextsCountTowardsTheDepth) {
    struct Case {
        std::string text;
        bool within;
    };
    const std::size_t limit = Protocol::kMaxNestingDepth;
    const Case cases[] = {
        {"{}", true},
        {"", true},
        {nested(limit), true},
        {nested(limit + 1), false},
        // The crash this guards against: a deep member followed by another member.
        {nested(100000, ",\"b\":1"), false},
        {"{\"t\":\"" + std::string(500, '[') + "\"}", true},       // inside a text
        {"{\"t\":\"\\\"" + std::string(500, '{') + "\"}", true}, // after an escaped quote, still text
        {"{\"t\":\"\\\\\"," + std::string(500, '[') + "}", false},  // an escaped backslash ends nothing: the quote closes
        {std::string(300, ']') + nested(limit), true},                  // stray closers do not buy depth
        {std::string(limit + 1, '['), false},                           // unclosed
    };
    for (const auto& c : cases)
        EXPECT_EQ(Protocol::nestingWithin(c.text, limit), c.within) << c.text.substr(0, 80);
}

TEST(ProtocolTexts, PrintableUtf8RefusesControlsAndBrokenSequences) {
    EXPECT_TRUE(Protocol::isPrintableUtf8("Ann"));
    EXPECT_TRUE(Protocol::isPrintableUtf8("Zoë 🙂"));
    EXPECT_TRUE(Protocol::isPrintableUtf8(""));
    EXPECT_FALSE(Protocol::isPrintableUtf8("line\nbreak"));
    // The length is given because the string would otherwise end at the zero byte.
    EXPECT_FALSE(Protocol::isPrintableUtf8(std::string("nul\0x", 5)));
    EXPECT_FALSE(Protocol::isPrintableUtf8("\xC3"));
    EXPECT_FALSE(Protocol::isPrintableUtf8("\xC0\xAF")); // overlong '/'
}

TEST(ProtocolTexts, VersionsCompareByTheirNumbers) {
    struct Case {
        const char* a;
        const char* b;
        int order;
    };
    // Parts compare as numbers, so 10 is above 9. Absent parts count as 0, leading zeros do not
    // matter, a number may exceed 64 bits, and parts that are not numbers still get an order.
    const Case cases[] = {
        {"0.1.0", "0.1.0", 0}, {"0.10.0", "0.9.9", 1}, {"1", "1.0.0", 0},  {"1.2", "1.10", -1},
        {"2.0.1", "2.0", 1},   {"007", "7", 0},         {"1.a", "1.b", -1}, {"99999999999999999999", "1", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Service::compareVersions(c.a, c.b), c.order) << c.a << " vs " << c.b;
        EXPECT_EQ(Service::compareVersions(c.b, c.a), -c.order) << c.b << " vs " << c.a;
    }
}

} // namespace
} // namespace hm::server
