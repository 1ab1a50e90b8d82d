/*
 * Moves a missile along a computed path instead of by physics. setTarget() fixes the start,
 * direction and ground distance and sets progress to zero; fixedUpdate() then places the missile
 * at positionAt(time) and advances the progress by speed. SetNumber() must come before
 * setTarget(), which derives the side of the arc from the number.
 */
#include "game/combat/MissileLauncher.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"

namespace hm::game {

void MissileLauncher::setTarget(GameObject* target) {
    if (!target) return;
    setTarget(target->transform()->position());
}

void MissileLauncher::setTarget(Vector3 point) {
    movementVector = point;
    startPos = transform()->position();
    forwardToTarget = (point - startPos).normalized();
    const float dx = point.x - startPos.x;
    const float dz = point.z - startPos.z;
    dist = std::min(std::sqrt(dx * dx + dz * dz), maxDistance);
    time = 0.0f;
    sign = std::fmod(number, 2.0f) == 0.0f ? -1.0f : 1.0f;
    // The random factor gives the missiles of a volley different flight times.
    speed *= Random::range(0.5f, 1.0f);
}

Vector3 MissileLauncher::positionAt(float t) const {
    // The yaw that turns the local x axis onto the ground direction to the target.
    float yaw = 0.0f;
    const Vector3 flat(forwardToTarget.x, 0.0f, forwardToTarget.z);
    if (t * dist != 0.0f && flat.sqrMagnitude() > 1e-12f) {
        yaw = std::atan2(-flat.z, flat.x) * Mathf::Rad2Deg;
        if (yaw > 180.0f) yaw -= 360.0f;
    }
    // The logarithm runs from 0 at t = 0 to 1 at t = 1, so the sine is zero at both ends. It peaks
    // early, near t = 0.24.
    const float arc = std::sin(Mathf::PI * std::log10(9.0f * t + 1.0f));
    // Height falls linearly to 0 whatever the target's height. Number 3 gives floor(1.5) = 1
    // amplitude sideways.
    const Vector3 offset(t * dist, -t * startPos.y, amplitude * std::floor(number / 2.0f) * arc * sign);
    return startPos + Quaternion::angleAxis(yaw, Vector3::up()) * offset;
}

void MissileLauncher::fixedUpdate() {
    Transform* t = transform();
    const Vector3 here = t->position();
    const Vector3 next = positionAt(time);
    // At launch both points coincide and give no direction to look in.
    if ((next - here).sqrMagnitude() > 1e-10f) t->lookAt(next);
    t->setPosition(next);
    time += Time::fixedDeltaTime() * speed;
}

} // namespace hm::game
