/*
 * Evaluates a colour over 0..1 by sampling two independent key lists, one for colour and one for
 * alpha, with the same search. setKeys() clamps and sorts the times and replaces an empty list
 * with defaults; sample() depends on this, since it reads the front and back keys without
 * checking.
 */
#include "engine/math/Gradient.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <utility>

namespace hm {

namespace {

// Value of a sorted key list at t: `get` reads a key's value, `blend` mixes two.
template <class Key, class Value, class Get, class Blend>
Value sample(const std::vector<Key>& keys, float t, bool fixed, Get get, Blend blend) {
    if (t <= keys.front().time) return get(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& hi = keys[i];
        if (t <= hi.time) {
            // Fixed mode takes the later key: with keys at 0 and 1, t = 0.3 gives the key at 1.
            if (fixed) return get(hi);
            const Key& lo = keys[i - 1];
            float span = hi.time - lo.time;
            // Keys at 0.2 and 0.6 with t = 0.3 give u = 0.25.
            float u = span > 0 ? (t - lo.time) / span : 1.0f;
            return blend(get(lo), get(hi), u);
        }
    }
    return get(keys.back());
}

} // namespace

Gradient::Gradient() { setKeys({}, {}); }

void Gradient::setKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    if (colorKeys.empty()) colorKeys = {{Color::white(), 0.0f}, {Color::white(), 1.0f}};
    if (alphaKeys.empty()) alphaKeys = {{1.0f, 0.0f}, {1.0f, 1.0f}};
    // Times are clamped before sorting, so keys pushed onto the same edge tie and keep their given
    // order.
    for (auto& k : colorKeys) k.time = Mathf::clamp01(k.time);
    for (auto& k : alphaKeys) k.time = Mathf::clamp01(k.time);
    std::stable_sort(colorKeys.begin(), colorKeys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::evaluate(float t) const {
    t = Mathf::clamp01(t);
    bool fixed = mode_ == GradientMode::Fixed;
    Color c = sample<GradientColorKey, Color>(
        colorKeys_, t, fixed, [](const GradientColorKey& k) { return k.color; },
        [](Color a, Color b, float u) { return Color::lerpUnclamped(a, b, u); });
    float alpha = sample<GradientAlphaKey, float>(
        alphaKeys_, t, fixed, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float u) { return a + (b - a) * u; });
    // The alpha stored in a colour key is ignored; only the alpha keys set opacity.
    return {c.r, c.g, c.b, alpha};
}

} // namespace hm
