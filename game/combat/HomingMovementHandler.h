#pragma once

#include "game/combat/LinearMovementHandler.h"

namespace hm::game {

// A projectile that turns toward its target collider at a limited rate, as long as the target
// stays within MaxHomingAngle of its course; one that drifted further out is flown past.
class HomingMovementHandler : public LinearMovementHandler {
    HM_COMPONENT(HomingMovementHandler)

public:
    float AngularSpeed = 45.0f;    // degrees per second
    float MaxHomingAngle = 60.0f;  // degrees
    // Removes this component from the projectile when the projectile is put away.
    bool DestroyScriptOnEnd = false;

    void move() override;

protected:
    void onDisable() override;
};

} // namespace hm::game
