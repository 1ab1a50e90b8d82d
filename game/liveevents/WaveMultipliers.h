#pragma once

#include "engine/math/AnimationCurve.h"

namespace hm::game {

// How much tougher and harder-hitting a wave's enemies are, by the wave's index.
struct WaveMultipliers {
    AnimationCurve HealthForWaveMultiplier = AnimationCurve::constant(0.0f, 1.0f, 1.0f);
    AnimationCurve EliteHealthForWaveMultiplier = AnimationCurve::constant(0.0f, 1.0f, 1.0f);
    AnimationCurve DamageForWaveMultiplier = AnimationCurve::constant(0.0f, 1.0f, 1.0f);
    AnimationCurve EliteDamageForWaveMultiplier = AnimationCurve::constant(0.0f, 1.0f, 1.0f);
};

} // namespace hm::game
