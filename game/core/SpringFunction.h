#pragma once

#include <cmath>
#include <numbers>

namespace hm::game {

// The game's own spring ease for scale-ins: overshoots above 1 and settles at exactly 1 when the
// time is up. Matches the tween package's custom-ease signature; amplitude and period are ignored.
inline float SpringFunction(float time, float duration, float /*overshootOrAmplitude*/ = 0.0f, float /*period*/ = 0.0f) {
    if (duration <= 0.0f) return 1.0f;
    const float t = std::fmin(std::fmax(time / duration, 0.0f), 1.0f);
    const float u = 1.0f - t;
    return (t + std::sin(std::numbers::pi_v<float> * t * (0.2f + 2.5f * t * t * t)) * std::pow(u, 2.2f)) * (1.0f + 1.2f * u);
}

} // namespace hm::game
