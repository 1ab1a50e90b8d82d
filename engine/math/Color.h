#pragma once

#include "engine/math/Vector4.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hm {

struct Color32;

// Linear RGBA in floats, 0..1 for displayable colours (not clamped: HDR and
// intermediate maths may go outside). Equality is within the vector tolerance.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    // The familiar engines' warm yellow, not pure (1, 1, 0): tinted art was made against it.
    static constexpr Color yellow() { return {1, 235.0f / 255.0f, 4.0f / 255.0f, 1}; }
    static constexpr Color cyan() { return {0, 1, 1, 1}; }
    static constexpr Color magenta() { return {1, 0, 1, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color grey() { return gray(); }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    // Components given as 0..255 values (a grey of 79 is fromRGBA255(79, 79, 79)).
    static constexpr Color fromRGBA255(float r255, float g255, float b255, float a255 = 255.0f) {
        return {r255 / 255.0f, g255 / 255.0f, b255 / 255.0f, a255 / 255.0f};
    }
    // "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA", hex digits in either case; anything
    // else (missing '#', wrong length, a non-hex digit) gives nullopt.
    static std::optional<Color> fromHex(std::string_view text);
    // "RRGGBB" / "RRGGBBAA", upper case, without '#'.
    std::string toHexRGB() const;
    std::string toHexRGBA() const;

    // Perceived brightness (Rec. 601 weights).
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    constexpr float maxColorComponent() const {
        float m = r > g ? r : g;
        return m > b ? m : b;
    }
    // The same colour with another alpha (game code fades this way constantly).
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr float operator[](int i) const { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
    constexpr float& operator[](int i) { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
    constexpr operator Vector4() const { return {r, g, b, a}; }
    constexpr Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}

    static constexpr Color lerpUnclamped(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr Color lerp(Color x, Color y, float t) {
        return lerpUnclamped(x, y, t < 0 ? 0 : (t > 1 ? 1 : t));
    }

    // Hue, saturation, value all in [0, 1].
    static void RGBToHSV(Color rgb, float& h, float& s, float& v);
    static Color HSVToRGB(float h, float s, float v);
};

constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
constexpr Color operator*(Color x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
constexpr Color operator*(float s, Color x) { return x * s; }
constexpr Color operator/(Color x, float s) { return {x.r / s, x.g / s, x.b / s, x.a / s}; }
constexpr bool operator==(Color x, Color y) { return Vector4(x) == Vector4(y); }
constexpr bool operator!=(Color x, Color y) { return !(x == y); }

// RGBA in bytes, for pixels and vertex colours.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_ = 255)
        : r(r_), g(g_), b(b_), a(a_) {}
    // Each component clamped to [0, 1], scaled and rounded to nearest (halves to even).
    Color32(Color c);
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    // Integer blend, t clamped.
    static Color32 lerp(Color32 x, Color32 y, float t);

    friend constexpr bool operator==(Color32, Color32) = default;
};

} // namespace hm
