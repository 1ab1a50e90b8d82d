#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace hm::game {

// Swings its object left and right about the vertical while sliding it along x (hanging signs,
// swinging props).
class RotateAroundObject : public Behaviour {
    HM_COMPONENT(RotateAroundObject)

public:
    float rotationSpeed = 0.0f;
    float maxRotation = 0.0f;
    float translationSpeed = 0.0f;
    float maxTranslation = 0.0f;
    Vector3 cachedRot;
    Vector3 cachedPos;

    void awake() override;
    void update() override;
};

} // namespace hm::game
