#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "game/mission/MovementHandler.h"

namespace hm::game {

// A thrown projectile (a grenade, a bottle): a ballistic arc on its rigid body whose apex rises
// with the distance, from minArcHeight for a throw at its feet to maxArcHeight at maxDistance.
// Targets farther away are thrown only maxDistance far; the throw does not follow a target.
class PhysicsLauncher : public MovementHandler {
    HM_COMPONENT(PhysicsLauncher)

public:
    float maxDistance = 10.0f;
    float maxArcHeight = 4.0f;
    float minArcHeight = 1.0f;

    void setTarget(GameObject* target) override;
    void setTarget(Vector3 point) override;
    // Seconds of the current throw: the rise to the apex and the fall from it to height 0.
    float getTimeToTarget() override;
    Vector3 getDirectionVector() override { return Vector3::zero(); }
    bool hasTarget() override { return false; }
    bool hasReachedTarget() override { return false; }

    float arcHeight() const { return _arcHeight; }

protected:
    void awake() override;
    bool usesFrameUpdates() const override { return false; }

private:
    float _arcHeight = 0.0f;
    Ref<Rigidbody> _body;
};

} // namespace hm::game
