#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace hm::game {

// Tilts its object a little as the phone turns (menu scenery parallax).
class GyroRotation : public Behaviour {
    HM_COMPONENT(GyroRotation)

public:
    float XStrength = -3.0f;
    float YStrength = -6.0f;
    Vector3 actualEuler;
    bool initialized = false;

    void start() override;
    void update() override;
};

} // namespace hm::game
