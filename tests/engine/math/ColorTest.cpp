/*
 * Checks colours and gradients by value: parsing and printing hex, converting between float and
 * 8-bit channels, blending, HSV, and evaluating a gradient whose colour and alpha keys are
 * separate lists.
 */
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using hm::Color;
using hm::Color32;
using hm::Gradient;

TEST(Color, ParsesHexForms) {
    struct Case {
        const char* text;
        Color32 expected;
    };
    const Case cases[] = {
        {"#FF8000", {255, 128, 0, 255}}, {"#ff800080", {255, 128, 0, 128}}, {"#F80", {255, 136, 0, 255}},
        {"#F808", {255, 136, 0, 136}},   {"#000000", {0, 0, 0, 255}},      {"#4f4F4f", {79, 79, 79, 255}},
    };
    for (const Case& c : cases) {
        std::optional<Color> parsed = Color::fromHex(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(Color32(*parsed), c.expected) << c.text;
    }
}

TEST(Color, RejectsMalformedHex) {
    // Only 3, 4, 6 or 8 hex digits after a leading # are accepted, so 5, 7 and 10 digits fail, as
    // do a space, a G and a missing #.
    const char* bad[] = {"", "#", "FF8000", "#FF80F", "#FF80001", "#GG8000", "#FF 800", "#FF8000FF00", "red"};
    for (const char* text : bad) EXPECT_FALSE(Color::fromHex(text).has_value()) << '"' << text << '"';
}

TEST(Color, HexRoundTrip) {
    Color c = Color::fromRGBA255(18, 52, 86, 120);
    EXPECT_EQ(c.toHexRGB(), "123456");
    EXPECT_EQ(c.toHexRGBA(), "12345678");
    // The printed form has no #, so it is put back for parsing.
    EXPECT_EQ(Color::fromHex("#" + c.toHexRGBA()).value(), c);
}

TEST(Color, Color32ConversionClampsAndRounds) {
    // Channels are clamped to 0..1 before scaling, and 0.5 * 255 = 127.5 rounds up to 128.
    EXPECT_EQ(Color32(Color{2.0f, -1.0f, 0.5f, 1.0f}), (Color32{255, 0, 128, 255}));
    Color grey = Color::fromRGBA255(79, 79, 79);
    EXPECT_NEAR(grey.r, 0.3098f, 1e-4f);
    EXPECT_EQ(Color32(grey), (Color32{79, 79, 79, 255}));
    Color back = Color32{10, 20, 30, 40};
    EXPECT_EQ(Color32(back), (Color32{10, 20, 30, 40}));
    EXPECT_EQ(Color32::lerp({0, 0, 0, 0}, {255, 255, 255, 255}, 2.0f), (Color32{255, 255, 255, 255}));
}

TEST(Color, LerpAlphaAndOperators) {
    EXPECT_EQ(Color::lerp(Color::black(), Color::white(), 0.5f), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(Color::lerp(Color::black(), Color::white(), 3.0f), Color::white());
    // Without the clamp, t = 2 goes past the end colour: 0 + (0.5 - 0) * 2 = 1.
    EXPECT_EQ(Color::lerpUnclamped(Color::clear(), Color{0.5f, 0, 0, 0.5f}, 2.0f), (Color{1, 0, 0, 1}));
    EXPECT_EQ(Color::red().withAlpha(0.25f), (Color{1, 0, 0, 0.25f}));
    // Addition covers alpha and does not clamp, so 1 + 1 = 2.
    EXPECT_EQ(Color::red() + Color::blue(), (Color{1, 0, 1, 2}));
    EXPECT_EQ(Color::white() * Color::cyan(), Color::cyan());
    EXPECT_EQ(Color::white() * 0.5f, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(Color::gray(), Color::grey());
    EXPECT_FLOAT_EQ(Color::white().grayscale(), 1.0f);
    EXPECT_NEAR(Color::red().grayscale(), 0.299f, 1e-6f);
}

TEST(Color, HsvRoundTrip) {
    // Grey and black have no defined hue, so they check that the way back works with whatever hue
    // was chosen.
    const Color colors[] = {Color::red(), Color::cyan(), Color{0.2f, 0.6f, 0.4f}, Color::gray(), Color::black()};
    for (Color c : colors) {
        float h, s, v;
        Color::RGBToHSV(c, h, s, v);
        EXPECT_EQ(Color::HSVToRGB(h, s, v), c) << h << ' ' << s << ' ' << v;
    }
}

TEST(Gradient, DefaultsToOpaqueWhite) {
    Gradient g;
    EXPECT_EQ(g.evaluate(0.3f), Color::white());
}

TEST(Gradient, BlendsColourAndAlphaKeysSeparately) {
    Gradient g;
    // An alpha key is written as alpha, then time, so alpha falls from 1 at 0 to 0 at 0.5.
    g.setKeys({{Color::red(), 0.0f}, {Color::blue(), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 0.5f}});
    EXPECT_EQ(g.evaluate(0.5f), (Color{0.5f, 0, 0.5f, 0}));
    // Alpha is halfway to its second key, giving 0.5, while the colour is only a quarter of the
    // way to blue.
    EXPECT_EQ(g.evaluate(0.25f), (Color{0.75f, 0, 0.25f, 0.5f}));
    EXPECT_EQ(g.evaluate(-3.0f), Color::red());
    EXPECT_EQ(g.evaluate(7.0f), (Color{0, 0, 1, 0}));
}

TEST(Gradient, FixedModeStepsAndKeysAreSorted) {
    Gradient g;
    // Given out of order on purpose. With no alpha keys the result is opaque.
    g.setKeys({{Color::green(), 1.0f}, {Color::red(), 0.2f}, {Color::blue(), 0.6f}}, {});
    g.setMode(hm::GradientMode::Fixed);
    EXPECT_EQ(g.colorKeys().front().time, 0.2f);
    EXPECT_EQ(g.evaluate(0.1f), Color::red());
    // Fixed mode takes the first key at or after t: 0.3 and 0.6 give the key at 0.6, while 0.61
    // moves on to the one at 1.0.
    EXPECT_EQ(g.evaluate(0.3f), Color::blue());
    EXPECT_EQ(g.evaluate(0.6f), Color::blue());
    EXPECT_EQ(g.evaluate(0.61f), Color::green());
}
