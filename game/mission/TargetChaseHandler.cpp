#include "game/mission/TargetChaseHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"

namespace hm::game {

void TargetChaseHandler::awake() {
    _collider = getComponent<Collider>();
    _rigidBody = getComponent<Rigidbody>();
    _lookStamp = 0.0f;
}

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

bool TargetChaseHandler::hasTarget() { return static_cast<bool>(_movementTarget) || movementVector.has_value(); }

bool TargetChaseHandler::hasReachedTarget() {
    if (_movementStartStamp >= 0.0f && Time::time() - _movementStartStamp < minMovementTime) return false;
    const float d = getTargetDistance();
    if (movementVector) return d <= minDistance;
    return (maxDistance == -1.0f || d <= maxDistance) && (minDistance == -1.0f || d >= minDistance);
}

float TargetChaseHandler::getTimeToTarget() {
    GameObject* target = _movementTarget.get();
    if (!target || speed <= 0.0f) return -1.0f;
    return Vector3::distance(transform()->position(), target->transform()->position()) / speed;
}

Vector3 TargetChaseHandler::getTargetPosition() {
    if (movementVector) return *movementVector;
    if (GameObject* target = _movementTarget.get()) return target->transform()->position();
    return transform()->position() + transform()->forward();
}

float TargetChaseHandler::getTargetDistance() { return Vector3::distance(transform()->position(), getTargetPosition()); }

Vector3 TargetChaseHandler::movementDirection() {
    const float now = Time::time();
    const float d = getTargetDistance();
    GameObject* target = _movementTarget.get();
    const bool inBand = d <= maxDistance && d >= minDistance;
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
        if (d < minDistance) _localMovement = -_localMovement;
        _lookStamp = now;
    }
    return _localMovement;
}

void TargetChaseHandler::update() {
    if (GameObject* target = _movementTarget.get(); target && !target->activeInHierarchy()) setTarget(nullptr);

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
        const float step = maxAngleDelta * dt;
        forward = Quaternion::angleAxis(Mathf::clamp(wanted, -step, step), Vector3::up()) * forward;
        forward.y = 0.0f;
        if (forward.sqrMagnitude() > 1e-12f) {
            forward = forward.normalized();
            t->setRotation(Quaternion::lookRotation(forward));
            const Vector3 next = t->position() + forward * (speed * dt);
            if (Rigidbody* body = _rigidBody.get()) body->movePosition(next);
            else t->setPosition(next);
        }
    }
    if (hasReachedTarget()) movementVector.reset();
}

} // namespace hm::game
