/*
 * Fixes the text forms of numbers and the rules of composite format strings, mostly through
 * tables. Strict parsing allows white space around a number, but leftovers or a value that is too
 * large give an empty optional; the lenient variants take looser text or return a fallback.
 * Formatting without a pattern gives a short text that still reads back to the same value, and a
 * pattern after the colon controls digits, signs and grouping. A round-trip test ties the two
 * halves together.
 */
#include "engine/text/Format.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace hm {
namespace {

TEST(FormatParse, IntTable) {
    struct Case {
        const char* text;
        std::optional<int> expected;
    };
    // The optional keeps a parsed 0 apart from a failure. The limits are exact: 2147483647 is
    // accepted and one more is refused, not wrapped to the minimum. A single sign is allowed,
    // directly before the digits.
    const Case cases[] = {
        {"42", 42},
        {" -7 ", -7},
        {"+5", 5},
        {"\t12\n", 12},
        {"0", 0},
        {"-0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"2147483648", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"12a", std::nullopt},
        {"1 2", std::nullopt},
        {"+-1", std::nullopt},
        {"--1", std::nullopt},
        {"- 1", std::nullopt},
        {"0x10", std::nullopt},
        {"1.0", std::nullopt},
        {"1,000", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(Format::parseInt(c.text), c.expected) << "\"" << c.text << "\"";
}

TEST(FormatParse, Int64Limits) {
    EXPECT_EQ(Format::parseInt64("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(Format::parseInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(Format::parseInt64("9223372036854775808"), std::nullopt);
    EXPECT_EQ(Format::parseUInt64("18446744073709551615"), std::numeric_limits<std::uint64_t>::max());
    // A negative number is refused and doesn't wrap to the largest unsigned value.
    EXPECT_EQ(Format::parseUInt64("-1"), std::nullopt);
}

TEST(FormatParse, FloatTable) {
    struct Case {
        const char* text;
        std::optional<float> expected;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // Floats reach from about 1.4e-45 to 3.4e38, so 1e-50 and 1e40 fall out at opposite ends and
    // are treated differently. A comma is neither a decimal sign nor a separator here.
    const Case cases[] = {
        {"1.5", 1.5f},
        {" -2.25 ", -2.25f},
        {"+3", 3.0f},
        {"1e3", 1000.0f},
        {"1E-2", 0.01f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {"0.1", 0.1f},
        {"Infinity", inf},
        {"-Infinity", -inf},
        {"1e-50", 0.0f}, // too small: zero, not a failure
        {"1e40", std::nullopt}, // too large: a failure, not infinity
        {"", std::nullopt},
        {" ", std::nullopt},
        {"abc", std::nullopt},
        {"1.5x", std::nullopt},
        {"1,5", std::nullopt},
        {"1.5 2", std::nullopt},
        {"+-1", std::nullopt},
        {"0x1p3", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(Format::parseFloat(c.text), c.expected) << "\"" << c.text << "\"";
    // NaN isn't equal to itself, so it can't be a row of the table and is checked with isnan.
    auto nan = Format::parseFloat(" NaN ");
    ASSERT_TRUE(nan.has_value());
    EXPECT_TRUE(std::isnan(*nan));
}

TEST(FormatParse, DoubleRangeAndLenient) {
    EXPECT_EQ(Format::parseDouble("1e308"), 1e308);
    EXPECT_EQ(Format::parseDouble("1e400"), std::nullopt);
    // Underflow gives zero as it does for floats. Since -0.0 == 0.0, this comparison holds for
    // either sign of zero.
    EXPECT_EQ(Format::parseDouble("-1e-400"), -0.0);
    // The lenient reader takes a comma as the decimal sign, which parseFloat refuses.
    EXPECT_EQ(Format::parseFloatLenient("1,5"), 1.5f);
    EXPECT_EQ(Format::parseFloatLenient("junk", 7.0f), 7.0f);
    // The text is read as a number and rounded, so 2.6 gives 3 where parseInt would give nothing.
    EXPECT_EQ(Format::parseIntLenient(" 2.6 "), 3);
    EXPECT_EQ(Format::parseBool(" TRUE "), true);
    EXPECT_EQ(Format::parseBool("yes"), std::nullopt);
}

TEST(FormatFloat, ShortestTextTable) {
    struct Case {
        float value;
        const char* expected;
    };
    // The rows stand on both sides of the switch to exponents: 0.0001 and 1234567 are written
    // plainly, 0.00001 and 1e7 with an exponent of at least two digits. One third needs eight
    // digits to be told from the neighbouring floats.
    const Case cases[] = {
        {30.0f, "30"},
        {22.5f, "22.5"},
        {0.1f, "0.1"},
        {-1.5f, "-1.5"},
        {0.0f, "0"},
        {1.0f / 3.0f, "0.33333334"},
        {1e-7f, "1E-07"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {1234567.0f, "1234567"},
        {1e7f, "1E+07"},
        {3.4028235e38f, "3.4028235E+38"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    for (const auto& c : cases) EXPECT_EQ(Format::formatFloat(c.value), c.expected);
    EXPECT_EQ(Format::formatDouble(0.1), "0.1");
    EXPECT_EQ(Format::formatDouble(123456789012345.0), "123456789012345");
    // Doubles switch later than floats: the 15 digits above are still plain, while 1e15 gets an
    // exponent.
    EXPECT_EQ(Format::formatDouble(1e15), "1E+15");
}

TEST(FormatFloat, EveryTextReadsBackToTheSameFloat) {
    // Bit patterns from a fixed LCG cover normals, denormals and both signs.
    std::uint32_t state = 12345;
    for (int i = 0; i < 20000; ++i) {
        // Unsigned arithmetic wraps modulo 2^32, which serves as the generator's modulus. The
        // fixed start makes a failure repeatable.
        state = state * 1664525u + 1013904223u;
        float f = std::bit_cast<float>(state);
        // Infinity and NaN are left to the table above; the text "NaN" couldn't carry the many bit
        // patterns of a NaN.
        if (!std::isfinite(f)) continue;
        std::string text = Format::formatFloat(f);
        auto back = Format::parseFloat(text);
        ASSERT_TRUE(back.has_value()) << text;
        // Comparing bits also catches a lost sign of zero, which == would let pass.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(*back), std::bit_cast<std::uint32_t>(f)) << text;
    }
}

TEST(FormatComposite, SingleArgumentTable) {
    struct Case {
        const char* format;
        // The literal's type decides the result: 0.1f must print as 0.1 and not as the longer text
        // of that float widened to double, and -1 in hex shows the 32 bits of an int.
        FormatArg arg;
        const char* expected;
    };
    // A 0 forces a digit and a # shows one only if needed, so 00 is a minimum: 123 stays whole,
    // and -5 gives -05 since the sign isn't counted. Halves round away from zero (2.25 to 2.3),
    // judged by the stored binary value. Semicolons separate the forms for positive, negative and
    // zero, and the negative form brings its own sign: -1.5 gives (1.50). A number after a comma
    // is a width, negative for left alignment. Text and infinity ignore digit patterns.
    const Case cases[] = {
        {"{0}", 5, "5"},
        {"{0}", 0.1f, "0.1"},
        {"{0}", 2.5, "2.5"},
        {"{0}", true, "True"},
        {"{0}", "text", "text"},
        {"{0:00}", 5, "05"},
        {"{0:00}", 123, "123"},
        {"{0:00}", -5, "-05"},
        {"{0:00}", 5.5, "06"},
        {"{0:D2}", 7, "07"},
        {"{0:D2}", -7, "-07"},
        {"{0:D5}", 123, "00123"},
        {"{0:N2}", 1234.567, "1,234.57"},
        {"{0:N2}", -1234567.891, "-1,234,567.89"},
        {"{0:N0}", 1234567, "1,234,567"},
        {"{0:N2}", 0.5, "0.50"},
        {"{0:0.00}", 2.5, "2.50"},
        {"{0:0.00}", 0.125, "0.13"}, // a true half rounds away from zero
        {"{0:0.00}", 1.005, "1.00"}, // 1.005 is really 1.00499999...
        {"{0:0.0}", -0.01, "0.0"},   // no "-0.0"
        {"{0:F1}", 2.25, "2.3"},
        {"{0:F1}", 22.5f, "22.5"},
        {"{0:F0}", 2.5, "3"},
        {"{0:F}", 1.0, "1.00"},
        {"{0:###0.##}", 5.0, "5"},
        {"{0:###0.##}", 1234.5678, "1234.57"},
        {"{0:###0.##}", 0.5, "0.5"},
        {"{0:####################}", 0, ""},
        {"{0:####################}", 1234567890123LL, "1234567890123"},
        {"{0:#,##0}", 1234567, "1,234,567"},
        {"{0:#,##0}", 12, "12"},
        {"{0:0%}", 0.25, "25%"},
        {"{0:P1}", 0.125, "12.5 %"},
        {"{0:X}", 255, "FF"},
        {"{0:x4}", 255, "00ff"},
        {"{0:X}", -1, "FFFFFFFF"},
        {"{0:E2}", 1234.5, "1.23E+003"},
        {"{0:G3}", 1234.5678, "1.23E+03"},
        {"{0:0.00;(0.00)}", -1.5, "(1.50)"},
        {"{0:0.00;(0.00);zero}", 0.0, "zero"},
        {"{0:'#'0}", 7, "#7"},
        {"{0,5}", 42, "   42"},
        {"{0,-5}|", 42, "42   |"},
        {"{0:0.00}", std::numeric_limits<double>::infinity(), "Infinity"},
        {"{0:00}", "abc", "abc"},
    };
    for (const auto& c : cases) EXPECT_EQ(Format::format(c.format, c.arg), c.expected) << c.format;
}

TEST(FormatComposite, SeveralArguments) {
    EXPECT_EQ(Format::format("{0}:{1:00}:{2:00}", 1, 5, 9), "1:05:09");
    EXPECT_EQ(Format::format("{0} r.{1}", "Level", 3), "Level r.3");
    // Placeholders pick arguments by index, so an argument may come out of order or more than
    // once.
    EXPECT_EQ(Format::format("{1}{0}{1}", 'a', std::string("b")), "bab");
    // Doubled braces stand for literal ones, so the text is read as "{", the placeholder {0}, and
    // "}".
    EXPECT_EQ(Format::format("{{{0}}}", 7), "{7}");
    EXPECT_EQ(Format::format("no placeholders"), "no placeholders");
}

TEST(FormatComposite, BadPlaceholderIsKeptAndLogged) {
    struct Case {
        const char* format;
        const char* expected;
    };
    // One argument is passed, so index 0 is the only valid one. A bad placeholder stays in the
    // text as written and formatting carries on.
    const Case cases[] = {
        {"a {1} b", "a {1} b"},
        {"a {x} b", "a {x} b"},
        {"a {0", "a {0"},
        {"a {-1}", "a {-1}"},
    };
    for (const auto& c : cases) {
        // A fresh capture for each row makes the count of one error apply to that row alone.
        test::LogCapture log;
        EXPECT_EQ(Format::format(c.format, 5), c.expected);
        EXPECT_EQ(log.count(LogType::Error), 1u) << c.format;
    }
}

TEST(FormatNumber, CustomAndBlanks) {
    EXPECT_EQ(Format::formatNumber(3.14159, "0.00"), "3.14");
    // The integer overload must drop the unused decimals and the point with them, just as a double
    // does.
    EXPECT_EQ(Format::formatNumber(std::int64_t{42}, "###0.##"), "42");
    EXPECT_EQ(Format::formatNumber(42.126, "###0.##"), "42.13");
    EXPECT_EQ(Format::thousandsWithBlanks(0), "0");
    EXPECT_EQ(Format::thousandsWithBlanks(999), "999");
    EXPECT_EQ(Format::thousandsWithBlanks(1000), "1 000");
    EXPECT_EQ(Format::thousandsWithBlanks(-1234567), "-1 234 567");
    // The minimum has no positive counterpart in 64 bits, so an implementation that simply negates
    // the value before grouping its digits would overflow here.
    EXPECT_EQ(Format::thousandsWithBlanks(std::numeric_limits<std::int64_t>::min()), "-9 223 372 036 854 775 808");
}

} // namespace
} // namespace hm
