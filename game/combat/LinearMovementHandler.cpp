/*
 * Moves a projectile by speed along _direction once per physics step. setTarget records an aim
 * point and, where there is one, the target's collider; move then corrects the heading and hands
 * over to advance, which sets position and facing. On reuse, reset has to come before the new
 * setTarget, because it wipes the target and the aim point.
 */
#include "game/combat/LinearMovementHandler.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/combat/BulletHandler.h"

namespace hm::game {

void LinearMovementHandler::awake() { bh = getComponent<BulletHandler>(); }

void LinearMovementHandler::start() {
    if (GameObject* t = target.get()) setTarget(t);
}

void LinearMovementHandler::fixedUpdate() { move(); }

void LinearMovementHandler::reset() {
    // A target authored on the template is kept for the first flight.
    if (!awoken()) return;
    target = nullptr;
    _targetCollider = nullptr;
    movementVector.reset();
    // An unaimed shot flies where the transform points at this moment, so it must be turned before
    // reset is called.
    _direction = transform()->forward();
    _faced = false;
}

void LinearMovementHandler::setTarget(GameObject* newTarget) {
    target = newTarget;
    if (!newTarget) {
        _targetCollider = nullptr;
        return;
    }
    Vector3 aim = newTarget->transform()->position();
    if (Collider* collider = newTarget->getComponent<Collider>()) {
        _targetCollider = collider;
        const Vector3 centre = collider->bounds().center;
        // This height shapes the fixed aim point; while a collider stays locked, move steers at
        // its real centre.
        aim = Vector3(centre.x, targetPositionY != 0.0f ? targetPositionY : centre.y, centre.z);
    } else {
        _targetCollider = nullptr;
    }
    setTarget(aim);
    // Comes after the aim point is stored, so the shot still has a heading and hasTarget stays
    // true.
    if (preventTargetLock) {
        target = nullptr;
        _targetCollider = nullptr;
    }
}

void LinearMovementHandler::setTarget(Vector3 point) {
    movementVector = point;
    const Vector3 d = (point - transform()->position()).normalized();
    // A point at the projectile's own position gives no direction, so the old heading stays.
    if (d != Vector3::zero()) _direction = d;
}

Vector3 LinearMovementHandler::getDirectionVector() {
    const Vector3 here = transform()->position();
    if (Collider* c = _targetCollider.get()) return (c->bounds().center - here).normalized();
    if (movementVector) return (*movementVector - here).normalized();
    return Vector3::zero();
}

float LinearMovementHandler::getTimeToTarget() {
    // Avoids dividing by zero for a projectile that stands still.
    if (speed <= 0.0f) return 0.0f;
    const Vector3 here = transform()->position();
    if (GameObject* t = target.get()) return Vector3::distance(here, t->transform()->position()) / speed;
    if (movementVector) return Vector3::distance(here, *movementVector) / speed;
    return 0.0f;
}

bool LinearMovementHandler::hasTarget() { return static_cast<bool>(target) || movementVector.has_value(); }

bool LinearMovementHandler::hasReachedTarget() {
    const Vector3 here = transform()->position();
    if (GameObject* t = target.get()) return Vector3::distance(here, t->transform()->position()) < 0.1f;
    if (movementVector) return Vector3::distance(here, *movementVector) < 0.1f;
    return false;
}

bool LinearMovementHandler::isFriendlyBullet() const {
    const BulletHandler* bullet = bh.get();
    return bullet && bullet->type == HealthType::TYPE_FRIENDLY;
}

void LinearMovementHandler::move() {
    if (Collider* c = _targetCollider.get()) {
        const Vector3 d = (c->bounds().center - transform()->position()).normalized();
        if (d != Vector3::zero()) _direction = d;
    } else if (isFriendlyBullet()) {
        _direction.y = 0.0f;
        const Vector3 level = _direction.normalized();
        if (level != Vector3::zero()) _direction = level;
    }
    advance(false);
}

void LinearMovementHandler::advance(bool alwaysFace) {
    Transform* t = transform();
    const Vector3 here = t->position();
    Vector3 next = here + _direction * (Time::fixedDeltaTime() * speed);
    if (Collider* c = _targetCollider.get()) {
        const Vector3 centre = c->bounds().center;
        // Lands on the centre when the step is longer than the way left: at speed 20 and a 0.02 s
        // step the shot covers 0.4, so a centre 0.3 away becomes the new position.
        if ((next - here).sqrMagnitude() > (centre - here).sqrMagnitude()) next = centre;
    }
    if ((lookAtTarget || alwaysFace) && (next - here).sqrMagnitude() > 1e-10f) {
        // A straight flight keeps its heading: turn only when the heading changed or something
        // else turned the shot since.
        const Vector3 heading = (next - here).normalized();
        const Quaternion now = t->rotation();
        if (!_faced || heading != _facedHeading || now.x != _facedRotation.x || now.y != _facedRotation.y ||
            now.z != _facedRotation.z || now.w != _facedRotation.w) {
            t->lookAt(next);
            _faced = true;
            _facedHeading = heading;
            // Read back after the turn, so the exact comparison above matches on the next step
            // unless something else has rotated the shot.
            _facedRotation = t->rotation();
        }
    }
    // Moved last, since lookAt needs the old position to face next from; once there, the two
    // points would coincide.
    t->setPosition(next);
}

} // namespace hm::game
