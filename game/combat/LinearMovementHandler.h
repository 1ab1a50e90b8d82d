#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "game/combat/BulletHandler.h"
#include "game/core/IResetable.h"
#include "game/mission/MovementHandler.h"

namespace hm::game {


// The straight flight of a projectile, stepped with the physics. Aimed at an object with a
// collider it keeps steering at the collider's centre (unless preventTargetLock) and never
// overshoots it; aimed at a point it flies along the line to it and on. Friendly projectiles
// without a target collider fly level, so the hero's shots stay at gun height.
class LinearMovementHandler : public MovementHandler, public IResetable {
    HM_COMPONENT(LinearMovementHandler)

public:
    // Aim once at the target's point and then forget the object.
    bool preventTargetLock = false;
    // Set on a template: taken as the target before the first frame.
    Ref<GameObject> target;
    // A fixed aiming height; 0 means the centre height of the target's collider.
    float targetPositionY = 0.0f;
    bool lookAtTarget = true;

    void setTarget(GameObject* target) override;
    void setTarget(Vector3 point) override;
    Vector3 getDirectionVector() override;
    float getTimeToTarget() override;
    bool hasTarget() override;
    bool hasReachedTarget() override;

    Vector3 direction() const { return _direction; }
    Collider* targetCollider() const { return _targetCollider.get(); }

    // One physics step of flight.
    virtual void move();

    // Taken from the pool: no target from an earlier life.
    void reset() override;

protected:
    void awake() override;
    void start() override;
    void fixedUpdate() override;
    bool usesFrameUpdates() const override { return true; }

    // Steps 2-4 of the straight step: advance by speed along _direction, no overshoot of a target
    // collider, facing the new position when asked (always when `alwaysFace`).
    void advance(bool alwaysFace);
    bool isFriendlyBullet() const;

    Ref<Collider> _targetCollider;
    Vector3 _direction = Vector3::forward();
    Ref<BulletHandler> bh;

private:
    // The heading and rotation of the last turn, so a straight flight is not turned every step.
    bool _faced = false;
    Vector3 _facedHeading;
    Quaternion _facedRotation = Quaternion::identity();
};

} // namespace hm::game
