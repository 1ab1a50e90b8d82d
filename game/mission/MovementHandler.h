#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

namespace hm::game {

// What every moving actor carries: the hero, ghost allies, chasers and projectiles. Other
// components only talk to a mover through this base: they give it a target, ask whether it has
// one and whether it arrived, read its speed and direction to lead a shot, and switch the whole
// component off and on.
class MovementHandler : public Behaviour {
public:
    MovementHandler() = default;
    MovementHandler(const MovementHandler&) = default;
    ~MovementHandler() override = default;

    // World units per second; read by projectiles that lead their shot and by chasers.
    float speed = 0.0f;
    // The destination point in world coordinates; empty means no target. Despite its name it is
    // a point, never a direction.
    std::optional<Vector3> movementVector;

    virtual bool hasReachedTarget() = 0;
    virtual bool hasTarget() = 0;
    // A live object gives its current position (taken once); the base ignores both forms.
    virtual void setTarget(GameObject* target);
    virtual void setTarget(Vector3 target);
    // Clears the target (the "setTarget(null)" of the callers that freeze a mover).
    void clearTarget() { setTarget(static_cast<GameObject*>(nullptr)); }
    virtual bool isMoving();
    virtual Vector3 getDirectionVector() = 0;
    // Seconds to the target at the current speed; -1 without a target.
    virtual float getTimeToTarget() = 0;
};

} // namespace hm::game
