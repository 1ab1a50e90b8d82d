/*
 * Moves its object toward a target or away from it, one step per update. The defend anchor may
 * first replace the target, then a heading is chosen and swept for obstacles, and last the object
 * turns a limited step and walks along its new forward. A destination in movementVector wins over
 * _movementTarget, so the sight search can put a temporary point in front of a followed object
 * without losing it. _movementStartStamp ties the choice of heading to the arrival test: negative
 * means standing, otherwise it is the time the walk began.
 */
#include "game/mission/TargetChaseHandler.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "game/combat/HealthHandler.h"

namespace hm::game {

namespace {
Vector3 centreOf(const Collider* c, const Transform* t) { return c ? c->bounds().center : t->position(); }
// Zero counts as positive, so the result is never 0; sweep() relies on this to get its first turn
// out of an angle of 0.
float signOf(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
} // namespace

void TargetChaseHandler::awake() {
    // Any of the three may be absent: positions then come from the transform, steps are written to
    // the transform, and attack targets are left alone.
    _collider = getComponent<Collider>();
    _rigidBody = getComponent<Rigidbody>();
    _attackHandler = getComponent<AttackHandler>();
    if (const Collider* c = _collider.get()) {
        // The sweep sphere scales with the collider's world x size: a width of 2 gives a radius of
        // 0.5 and a reach of 2.
        const float width = c->bounds().size().x;
        _sphereCastThickness = width / 4.0f;
        _sphereCastLength = width / 2.0f + 1.0f;
    } else {
        _sphereCastThickness = 1.0f;
        _sphereCastLength = 1.0f;
    }
    const HealthHandler* own = getComponent<HealthHandler>();
    _typeToTarget = own && own->type == HealthType::TYPE_HOSTILE ? HealthType::TYPE_FRIENDLY : HealthType::TYPE_NONE;
    // Other enemies never block the view of the target.
    _losCheckMask = ~(LayerMask::getMask({"Enemy"}) | (1 << 4));
    _lookStamp = 0.0f;
}

// With a live object movementVector is kept, so a point set earlier is still walked to first.
void TargetChaseHandler::setTarget(GameObject* target) {
    _movementTarget = target;
    if (target) {
        _targetMovementHandler = target->getComponent<MovementHandler>();
        _targetCollider = target->getComponent<Collider>();
    } else {
        _targetMovementHandler = nullptr;
        _targetCollider = nullptr;
        movementVector.reset();
    }
}

void TargetChaseHandler::setTarget(Vector3 point) {
    _movementTarget = nullptr;
    _targetMovementHandler = nullptr;
    _targetCollider = nullptr;
    movementVector = point;
}

void TargetChaseHandler::setDefendPosition(Vector3 point) {
    _defendPosition = point;
    _defendObject = nullptr;
}

void TargetChaseHandler::setDefendObject(GameObject* object) {
    _defendObject = object;
    _defendPosition.reset();
}

bool TargetChaseHandler::hasTarget() { return static_cast<bool>(_movementTarget) || movementVector.has_value(); }

bool TargetChaseHandler::hasReachedTarget() {
    // Within minMovementTime of setting off nothing counts as reached, which stops the chaser from
    // flickering between walking and standing at the edge of the band.
    if (_movementStartStamp >= 0.0f && Time::time() - _movementStartStamp < minMovementTime) return false;
    const float d = getTargetDistance();
    // For a point, minDistance is the arrival radius; for an object it is the near edge of the
    // band. With a band of 2 to 6, a distance of 1 has reached a point but not an object.
    if (movementVector) return d <= minDistance;
    return (maxDistance == -1.0f || d <= maxDistance) && (minDistance == -1.0f || d >= minDistance);
}

float TargetChaseHandler::getTimeToTarget() {
    GameObject* target = _movementTarget.get();
    // Measured to the object's present position, not the led one, because getTargetPosition()
    // calls this to work out the lead.
    if (!target || speed <= 0.0f) return -1.0f;
    return Vector3::distance(transform()->position(), target->transform()->position()) / speed;
}

Vector3 TargetChaseHandler::getTargetPosition() {
    if (movementVector) return *movementVector;
    GameObject* target = _movementTarget.get();
    if (!target) return transform()->position() + transform()->forward();
    const Vector3 at = target->transform()->position();
    MovementHandler* mover = _targetMovementHandler.get();
    if (!mover || !mover->isMoving()) return at;
    const float timeToTarget = getTimeToTarget();
    if (timeToTarget < timeCompensationLimit) return at;
    // Leads a running target by where it will be when the chaser gets there (at most
    // maxTimeCompensation ahead); sideways parts count only when they carry the chaser forward.
    const float leadTime = std::min(timeToTarget, maxTimeCompensation);
    // A target running at 4 units per second, 3 seconds away, with maxTimeCompensation 0.5, is led
    // by 2 units.
    const Vector3 lead = mover->getDirectionVector() * (mover->speed * leadTime);
    const Vector3 forward = transform()->forward();
    Vector3 out = at;
    if (signOf(lead.x) == signOf(forward.x)) out.x += lead.x;
    if (signOf(lead.y) == signOf(forward.y)) out.y += lead.y;
    out.z += lead.z;
    return out;
}

float TargetChaseHandler::getTargetDistance() { return Vector3::distance(transform()->position(), getTargetPosition()); }

GameObject* TargetChaseHandler::hitObject(const RaycastHit& hit) {
    const Rigidbody* body = hit.rigidbody();
    return body ? body->gameObject() : hit.gameObject();
}

bool TargetChaseHandler::seesTarget(Vector3 from, Vector3 to) const {
    GameObject* target = _movementTarget.get();
    const Vector3 d = to - from;
    if (!target || d.sqrMagnitude() < 1e-8f) return false;
    // The first hit outside the chaser's own hierarchy decides, so the order of the returned hits
    // matters. A target beyond the 25 unit cast counts as unseen.
    for (const RaycastHit& hit : Physics::sphereCastAll(from, 0.3f, d.normalized(), 25.0f, _losCheckMask)) {
        GameObject* go = hitObject(hit);
        if (!go || go == gameObject() || go->transform()->isChildOf(transform())) continue;
        return go == target || go->transform()->isChildOf(target->transform());
    }
    return false;
}

// Needs a live _movementTarget, which movementDirection() checks before calling. Any earlier
// destination point is dropped, so each search starts afresh from where the chaser stands.
void TargetChaseHandler::lineOfSightSearch() {
    _losCheckStamp = Time::time();
    movementVector.reset();
    GameObject* target = _movementTarget.get();
    Vector3 from = centreOf(_collider.get(), transform());
    Vector3 to = centreOf(_targetCollider.get(), target->transform());
    from.y = 0.5f;
    to.y = 0.5f;
    if (seesTarget(from, to)) return;
    // Tries 22, 44, 66, 88 and 110 degrees to both sides around the target at the present
    // distance, so the smallest detour wins. If none sees the target, no point is set and the
    // object itself is followed.
    for (int i = 1; i <= 5; ++i)
        for (float side : {1.0f, -1.0f}) {
            const Vector3 candidate = to + Quaternion::angleAxis(side * 22.0f * static_cast<float>(i), Vector3::up()) * (from - to);
            if (seesTarget(candidate, to)) {
                movementVector = Vector3(candidate.x, 0.0f, candidate.z);
                return;
            }
        }
}

// Expects _localMovement to be a non-zero unit direction, and turns it in place until the way
// ahead is acceptable.
void TargetChaseHandler::sweep() {
    const Vector3 c = centreOf(_collider.get(), transform());
    const Vector3 origin(c.x, _sphereCastThickness + 0.1f, c.z);
    GameObject* target = _movementTarget.get();
    float a = 0.0f;
    while (std::fabs(a) <= 360.0f) {
        GameObject* blocker = nullptr;
        for (const RaycastHit& hit : Physics::sphereCastAll(origin, _sphereCastThickness, _localMovement, _sphereCastLength)) {
            GameObject* go = hitObject(hit);
            if (!go || go == gameObject() || go->transform()->isChildOf(transform())) continue;
            blocker = go;
            break;
        }
        if (!blocker || blocker == target) return;
        HealthHandler* health = blocker->getComponent<HealthHandler>();
        if (health && !health->isDead() && health->type == _typeToTarget) {
            // An actor of the kind it fights in the way becomes what it fights and follows.
            if (AttackHandler* attack = _attackHandler.get()) {
                attack->setTarget(blocker);
                setTarget(blocker);
            }
            return;
        }
        // Objects without health and neutral actors do not bend the heading; it is kept as it is.
        if (!health || health->type == HealthType::TYPE_NEUTRAL) return;
        // Each turn is added to the already turned heading, so a runs -20, 40, -60, 80 while the
        // heading lies at -20, 20, -40, 40 degrees from the start, widening on alternate sides.
        a = -(std::fabs(a) + 20.0f) * signOf(a);
        _localMovement = Quaternion::angleAxis(a, Vector3::up()) * _localMovement;
        _avoidingCollision = true;
    }
}

void TargetChaseHandler::defendStep() {
    GameObject* defend = _defendObject.get();
    const bool objectAlive = defend && defend->activeInHierarchy();
    if (!_defendPosition && !objectAlive) return;
    const Vector3 anchor = _defendPosition ? *_defendPosition : defend->transform()->position();
    Vector3 offset = transform()->position() - anchor;
    // More than 5 units out, a target within attack range is followed; otherwise a movement target
    // over 20 units away is given up for the anchor, together with the attack target.
    if (offset.magnitude() > 5.0f) {
        AttackHandler* attack = _attackHandler.get();
        GameObject* attackTarget = attack ? attack->getTarget() : nullptr;
        if (attackTarget && attack->isInAttackRange()) {
            if (_movementTarget.get() != attackTarget) setTarget(attackTarget);
        } else if (getTargetDistance() > 20.0f) {
            if (_defendPosition) {
                setTarget(*_defendPosition);
            } else if (!defend->activeInHierarchy()) {
                _defendObject = nullptr;
            } else if (_movementTarget.get() != defend) {
                setTarget(defend);
            }
            if (attack) attack->setTarget(nullptr);
        }
    } else if (getTargetPosition() == anchor) {
        setTarget(static_cast<GameObject*>(nullptr));
        // Restarting the stamp makes the chaser walk on for minMovementTime before it may stand.
        _movementStartStamp = Time::time();
    }
}

Vector3 TargetChaseHandler::movementDirection() {
    const float now = Time::time();
    float d = getTargetDistance();
    GameObject* target = _movementTarget.get();
    if (requireLineOfSight && target && target->activeInHierarchy() && now - _losCheckStamp > 0.5f &&
        d < maxDistance) {
        lineOfSightSearch();
        d = getTargetDistance();
    }
    const bool inBand = d <= maxDistance && d >= minDistance;
    // A pending point prevents standing even inside the band, since the chaser may be on its way
    // to a spot with a clear view.
    if ((!target || inBand) && !movementVector && now - _movementStartStamp >= minMovementTime) {
        _movementStartStamp = -1.0f;
        return Vector3::zero();
    }
    if (_movementStartStamp < 0.0f) _movementStartStamp = now;
    // A detour, once chosen, lasts half a second.
    if (now - _lookStamp > 0.5f || !_avoidingCollision) {
        _avoidingCollision = false;
        Vector3 flat = getTargetPosition() - transform()->position();
        flat.y = 0.0f;
        _localMovement = flat.normalized();
        // Too close means backing off: with minDistance 4 and a distance of 3 the heading is
        // reversed before the sweep, so obstacles are looked for on the side it will walk to.
        if (d < minDistance) _localMovement = -_localMovement;
        _lookStamp = now;
        if (_localMovement.sqrMagnitude() > 1e-8f) sweep();
    }
    return _localMovement;
}

void TargetChaseHandler::update() {
    // Must precede defendStep(), so that a deactivated target is not followed for another frame;
    // this clears the destination point too.
    if (GameObject* target = _movementTarget.get(); target && !target->activeInHierarchy()) setTarget(nullptr);
    defendStep();

    const Vector3 direction = movementDirection();
    if (direction != Vector3::zero() && !hasReachedTarget()) {
        Transform* t = transform();
        const float dt = Time::deltaTime();
        // The chaser walks the ground plane, so it turns about the vertical axis; that also gives a
        // way round when the new direction is straight behind it.
        Vector3 forward = t->forward();
        forward.y = 0.0f;
        if (forward.sqrMagnitude() < 1e-12f) forward = direction;
        const float wanted = Vector3::signedAngle(forward, direction, Vector3::up());
        // At maxAngleDelta 180 and a frame of 0.02 seconds the turn is at most 3.6 degrees.
        const float step = maxAngleDelta * dt;
        forward = Quaternion::angleAxis(Mathf::clamp(wanted, -step, step), Vector3::up()) * forward;
        forward.y = 0.0f;
        if (forward.sqrMagnitude() > 1e-12f) {
            forward = forward.normalized();
            t->setRotation(Quaternion::lookRotation(forward));
            // The step follows the turned forward, not the wanted direction, so the chaser walks a
            // curve until both agree.
            const Vector3 next = t->position() + forward * (speed * dt);
            if (Rigidbody* body = _rigidBody.get()) body->movePosition(next);
            else t->setPosition(next);
        }
    }
    // Dropping a reached point hands control back to the followed object, if there is one.
    if (hasReachedTarget()) movementVector.reset();
}

} // namespace hm::game
