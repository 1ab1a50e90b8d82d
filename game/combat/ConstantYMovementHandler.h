#pragma once

#include "game/combat/LinearMovementHandler.h"

namespace hm::game {

// A projectile that flies level and settles at a fixed height (TargetYPos), approaching it at
// posApproachSpeed; a target collider still steers its course in the ground plane.
class ConstantYMovementHandler : public LinearMovementHandler {
    HM_COMPONENT(ConstantYMovementHandler)

public:
    float TargetYPos = 0.5f;
    float posApproachSpeed = 1.0f;  // units per second

    void setTarget(Vector3 point) override;
    using LinearMovementHandler::setTarget;
    void move() override;
};

} // namespace hm::game
