#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/mission/MovementHandler.h"

namespace hm::game {

// Steers its own object without the navigation agent: every frame it heads toward its target
// object or destination point, or backs away from it, so that the distance stays inside the band
// [minDistance, maxDistance]; it turns at a bounded angular speed and walks forward at `speed`.
// What an owner sets is the target, the band and the speed. Sidestepping other actors, the
// line-of-sight search, defending an anchor and leading a moving target are not built yet:
// today's users (wandering props) need none of them.
class TargetChaseHandler : public MovementHandler {
    HM_COMPONENT(TargetChaseHandler)

public:
    // The band around the target; -1 means no end on that side.
    float maxDistance = -1.0f;
    float minDistance = -1.0f;
    // Tuning of the target lead (seconds).
    float timeCompensationLimit = 0.0f;
    float maxTimeCompensation = 0.0f;
    // Fastest turn of the forward direction, degrees per second.
    float maxAngleDelta = 0.0f;
    // Once moving, the chaser neither stops nor counts as arrived before this many seconds.
    float minMovementTime = 0.0f;
    bool requireLineOfSight = false;

    // A live object is taken with its mover and collider (a destination point stays in place);
    // none also clears the destination point.
    void setTarget(GameObject* target) override;
    // Forgets the target object; the destination point takes over.
    void setTarget(Vector3 point) override;
    using MovementHandler::clearTarget;
    bool hasTarget() override;
    bool hasReachedTarget() override;
    Vector3 getDirectionVector() override { return _localMovement; }
    float getTimeToTarget() override;

    // The destination point, else the target object's position, else one unit ahead.
    Vector3 getTargetPosition();
    float getTargetDistance();

    GameObject* movementTarget() const { return _movementTarget.get(); }

protected:
    void awake() override;
    void update() override;

private:
    Vector3 movementDirection();

    Ref<GameObject> _movementTarget;
    Ref<MovementHandler> _targetMovementHandler;
    Ref<Collider> _targetCollider;
    Ref<Collider> _collider;
    Ref<Rigidbody> _rigidBody;
    Vector3 _localMovement;
    float _lookStamp = 0.0f;
    bool _avoidingCollision = false;
    float _movementStartStamp = -1.0f;
};

} // namespace hm::game
