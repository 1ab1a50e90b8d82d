#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/AttackHandler.h"
#include "game/combat/HealthType.h"
#include "game/mission/MovementHandler.h"

namespace hm::game {

// Steers its own object without the navigation agent: every frame it heads toward its target
// object or destination point, or backs away from it, so that the distance stays inside the band
// [minDistance, maxDistance]; it sweeps a sphere ahead to step around other actors, turns at a
// bounded angular speed and walks forward at `speed`. With requireLineOfSight it looks, twice a
// second, for a point at the same distance from which the target can be seen and goes there first.
// A defend anchor keeps it within reach of a point or an object. What an owner sets is the target,
// the band and the speed; the chaser itself only picks a new attack target when an actor of the
// kind it fights blocks its way.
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

    // The destination point, else the target object's position (led when it runs), else one unit
    // ahead.
    Vector3 getTargetPosition();
    float getTargetDistance();

    // The anchor of the defend mode; setting one clears the other.
    void setDefendPosition(Vector3 point);
    void setDefendObject(GameObject* object);

    GameObject* movementTarget() const { return _movementTarget.get(); }
    bool avoidingCollision() const { return _avoidingCollision; }
    float sphereCastThickness() const { return _sphereCastThickness; }
    float sphereCastLength() const { return _sphereCastLength; }
    HealthType typeToTarget() const { return _typeToTarget; }

protected:
    void awake() override;
    void update() override;

private:
    Vector3 movementDirection();
    void lineOfSightSearch();
    bool seesTarget(Vector3 from, Vector3 to) const;
    void sweep();
    void defendStep();
    // The object a cast hit: the rigid body's when there is one.
    static GameObject* hitObject(const RaycastHit& hit);

    Ref<GameObject> _movementTarget;
    Ref<MovementHandler> _targetMovementHandler;
    Ref<Collider> _targetCollider;
    Ref<Collider> _collider;
    Ref<Rigidbody> _rigidBody;
    Ref<AttackHandler> _attackHandler;
    float _sphereCastThickness = 1.0f;
    float _sphereCastLength = 1.0f;
    HealthType _typeToTarget = HealthType::TYPE_NONE;
    int _losCheckMask = ~0;
    float _losCheckStamp = -1000.0f;
    Ref<GameObject> _defendObject;
    std::optional<Vector3> _defendPosition;
    Vector3 _localMovement;
    float _lookStamp = 0.0f;
    bool _avoidingCollision = false;
    float _movementStartStamp = -1.0f;
};

} // namespace hm::game
