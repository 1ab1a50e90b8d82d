#pragma once

#include <string>

#include "engine/math/AnimationCurve.h"
#include "game/combat/WeaponsAttributes.h"

namespace hm::game {

// A spread that follows a curve over the attack's duration (a machine gun that scatters more the
// longer it fires). Times past the last key read the last key's value.
class CurveSystem : public WeaponsAttributes {
public:
    AnimationCurve curveValues;

    // 1 for a curve without keys; otherwise the curve at time clamped to [0, last key time].
    float GetValue(float time) const override;
    bool loadFromJson(const std::string& json) override;
};

} // namespace hm::game
