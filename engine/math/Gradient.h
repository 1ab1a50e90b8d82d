#pragma once

#include "engine/math/Color.h"

#include <utility>
#include <vector>

namespace hm {

struct GradientColorKey {
    Color color;
    float time = 0; // 0..1
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0; // 0..1
};

enum class GradientMode { Blend, Fixed };

// Colour over a 0..1 parameter, from separate colour and alpha keys. A new
// gradient is opaque white throughout.
class Gradient {
public:
    Gradient();

    // Keys are sorted by time (times clamped to [0, 1]). Empty lists mean white / opaque.
    void setKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
    void setColorKeys(std::vector<GradientColorKey> keys) { setKeys(std::move(keys), alphaKeys_); }
    void setAlphaKeys(std::vector<GradientAlphaKey> keys) { setKeys(colorKeys_, std::move(keys)); }

    GradientMode mode() const { return mode_; }
    void setMode(GradientMode m) { mode_ = m; }

    // t clamped to [0, 1]. Blend interpolates between neighbouring keys; Fixed holds
    // the colour of the first key at or after t.
    Color evaluate(float t) const;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
    GradientMode mode_ = GradientMode::Blend;
};

} // namespace hm
