/*
 * Converts colours between floats, bytes, hex text and HSV. Hex output goes through Color32, so
 * components are clamped to 0..1 and rounded to a byte before they are written. Parsing goes the
 * other way, building bytes that convert implicitly to a float Color.
 */
#include "engine/math/Color.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace hm {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::uint8_t toByte(float f) { return static_cast<std::uint8_t>(Mathf::roundToInt(Mathf::clamp01(f) * 255.0f)); }

// The high four bits come first: 200 is written as "C8".
void appendHexByte(std::string& out, std::uint8_t v) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out += kDigits[v >> 4];
    out += kDigits[v & 15];
}

} // namespace

std::optional<Color> Color::fromHex(std::string_view text) {
    if (text.empty() || text[0] != '#') return std::nullopt;
    text.remove_prefix(1);
    int digits[8];
    // This length check also keeps the loop below within the eight entries of digits.
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        digits[i] = hexDigit(text[i]);
        if (digits[i] < 0) return std::nullopt;
    }
    // Alpha stays 255 when the text carries no alpha digits.
    int c[4] = {0, 0, 0, 255};
    if (text.size() <= 4) {
        // Short form: each digit is doubled ("#F80" is "#FF8800").
        for (std::size_t i = 0; i < text.size(); ++i) c[i] = digits[i] * 17;
    } else {
        for (std::size_t i = 0; i < text.size() / 2; ++i) c[i] = digits[2 * i] * 16 + digits[2 * i + 1];
    }
    return Color32(static_cast<std::uint8_t>(c[0]), static_cast<std::uint8_t>(c[1]), static_cast<std::uint8_t>(c[2]),
                   static_cast<std::uint8_t>(c[3]));
}

std::string Color::toHexRGB() const {
    Color32 c(*this);
    std::string s;
    appendHexByte(s, c.r);
    appendHexByte(s, c.g);
    appendHexByte(s, c.b);
    return s;
}

std::string Color::toHexRGBA() const {
    std::string s = toHexRGB();
    appendHexByte(s, Color32(*this).a);
    return s;
}

void Color::RGBToHSV(Color rgb, float& h, float& s, float& v) {
    float mx = Mathf::max({rgb.r, rgb.g, rgb.b});
    float mn = Mathf::min({rgb.r, rgb.g, rgb.b});
    float d = mx - mn;
    v = mx;
    s = mx > 0 ? d / mx : 0.0f;
    // A grey has no hue, so 0 is reported; returning here also avoids dividing by a zero d.
    if (d <= 0) {
        h = 0;
        return;
    }
    float hue;
    // Hue is first measured in sixths of the circle, centred on 0 for red, 2 for green and 4 for
    // blue.
    if (mx == rgb.r) {
        hue = (rgb.g - rgb.b) / d;
    } else if (mx == rgb.g) {
        hue = 2.0f + (rgb.b - rgb.r) / d;
    } else {
        hue = 4.0f + (rgb.r - rgb.g) / d;
    }
    hue /= 6.0f;
    // Colours between magenta and red come out negative: (1, 0, 0.5) gives -0.5 / 6, about -0.083,
    // which wraps to 0.917.
    if (hue < 0) hue += 1.0f;
    h = hue;
}

Color Color::HSVToRGB(float h, float s, float v) {
    if (s <= 0) return {v, v, v, 1};
    float hh = Mathf::repeat(h, 1.0f) * 6.0f;
    // The sector picks which components take v, p and the ramp q or t. For h = 0.25, s = v = 1, hh
    // is 1.5, so sector 1 with f = 0.5 gives (0.5, 1, 0).
    int sector = static_cast<int>(std::floor(hh));
    float f = hh - static_cast<float>(sector);
    float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (sector % 6) {
    case 0: return {v, t, p, 1};
    case 1: return {q, v, p, 1};
    case 2: return {p, v, t, 1};
    case 3: return {p, q, v, 1};
    case 4: return {t, p, v, 1};
    default: return {v, p, q, 1};
    }
}

Color32::Color32(Color c) : r(toByte(c.r)), g(toByte(c.g)), b(toByte(c.b)), a(toByte(c.a)) {}

Color32 Color32::lerp(Color32 x, Color32 y, float t) {
    t = Mathf::clamp01(t);
    auto mix = [t](std::uint8_t p, std::uint8_t q) {
        // Working in float lets the difference go negative: 200 to 100 at t = 0.25 gives 175.
        return static_cast<std::uint8_t>(Mathf::roundToInt(static_cast<float>(p) + (static_cast<float>(q) - p) * t));
    };
    return {mix(x.r, y.r), mix(x.g, y.g), mix(x.b, y.b), mix(x.a, y.a)};
}

} // namespace hm
