/*
 * Throws a rigid body by setting its velocity once and leaving the flight to physics. setTarget()
 * picks the apex height from the distance, derives the flight time from it, and spreads the ground
 * distance over that time.
 */
#include "game/combat/PhysicsLauncher.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"

namespace hm::game {

namespace {

float gravityStrength() {
    const float g = std::fabs(Physics::gravity().y);
    // Without gravity nothing falls: a tiny value keeps the formulas finite.
    return g > 1e-4f ? g : 1e-4f;
}

} // namespace

void PhysicsLauncher::awake() { _body = getComponent<Rigidbody>(); }

void PhysicsLauncher::setTarget(GameObject* target) {
    if (target) setTarget(target->transform()->position());
}

// Depends on _arcHeight, so setTarget() sets that first. With gravity 10, an arc of 5 from height
// 15 takes 1 s up and sqrt(20 / 5) = 2 s down.
float PhysicsLauncher::getTimeToTarget() {
    const float g = gravityStrength();
    const float up = std::sqrt(2.0f * _arcHeight / g);
    return up + std::sqrt((_arcHeight + std::fabs(transform()->position().y)) / (g * 0.5f));
}

void PhysicsLauncher::setTarget(Vector3 point) {
    movementVector = point;
    const Vector3 here = transform()->position();
    const Vector3 ground(point.x - here.x, 0.0f, point.z - here.z);
    const float reach = maxDistance > 0.0f ? maxDistance : 0.0f;
    const float d = std::min(ground.magnitude(), reach);
    // With the defaults, a target 5 away gives 1 + 0.5 * 3 = 2.5. A zero maxDistance would divide
    // by zero, so it uses the minimum.
    _arcHeight = reach > 0.0f ? minArcHeight + d / reach * (maxArcHeight - minArcHeight) : minArcHeight;
    _arcHeight = std::max(0.0f, _arcHeight);
    const float g = gravityStrength();
    const float tUp = std::sqrt(2.0f * _arcHeight / g);
    const float t = getTimeToTarget();
    const Vector3 dir = (point - here).normalized();
    // Looks the body up here if awake() has not stored one.
    Rigidbody* body = _body ? _body.get() : (_body = getComponent<Rigidbody>()).get();
    if (!body) return;
    const float horizontal = t > 0.0f ? d / t : 0.0f;
    // Rising at tUp * g brings the vertical speed to zero after tUp, exactly at the apex.
    body->setVelocity(Vector3(dir.x * horizontal, tUp * g, dir.z * horizontal));
    body->setAngularVelocity(
        Vector3(Random::range(0.0f, 10.0f), Random::range(0.0f, 10.0f), Random::range(0.0f, 10.0f)));
}

} // namespace hm::game
