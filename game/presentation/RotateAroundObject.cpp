/*
 * Sets the object's world pose each frame from sine waves of game time around values captured in
 * awake, so no drift builds up.
 */
#include "game/presentation/RotateAroundObject.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"

namespace hm::game {

void RotateAroundObject::awake() {
    cachedRot = transform()->eulerAngles();
    cachedPos = transform()->position();
}

void RotateAroundObject::update() {
    const float t = Time::time();
    // Pitch and roll stay as captured; with maxRotation 30, yaw runs between -30 and 30.
    transform()->setRotation(
        Quaternion::euler(Vector3(cachedRot.x, -maxRotation * std::sin(t * rotationSpeed), cachedRot.z)));
    transform()->setPosition(
        Vector3(cachedPos.x + maxTranslation * std::sin(t * translationSpeed), cachedPos.y, cachedPos.z));
}

} // namespace hm::game
