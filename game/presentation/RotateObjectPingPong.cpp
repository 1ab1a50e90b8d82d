/*
 * Swings the object about a base rotation captured on enable. When a comeback is due, update first
 * blends that base to the rotation stored by start, with the swing applied on top throughout.
 */
#include "game/presentation/RotateObjectPingPong.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace hm::game {

void RotateObjectPingPong::start() {
    initialRotation = transform()->rotation();
    _hasInitial = true;
}

void RotateObjectPingPong::onEnable() {
    enableRotation = transform()->rotation();
    timeDelta = 0.0f;
    // Before start has run there is no stored rotation to return to, so the first enable never
    // starts a comeback.
    if (_hasInitial && ReturnToInitialRotationOnEnable && !(enableRotation == initialRotation)) {
        _rotationComeback = true;
        _comebackTime = 0.0f;
    }
}

void RotateObjectPingPong::update() {
    timeDelta += Time::deltaTime();
    const float s = std::sin(timeDelta);
    Quaternion base = enableRotation;
    if (_rotationComeback) {
        // The tiny floor keeps the division below valid when the time is zero.
        const float duration = ReturnToInitialRotationTime > 0.0f ? ReturnToInitialRotationTime : 1e-6f;
        base = Quaternion::slerp(enableRotation, initialRotation, Mathf::clamp01(_comebackTime / duration));
        // The comeback ends when its blend is complete, whatever time it was given.
        if (_comebackTime >= duration) {
            _rotationComeback = false;
            // Later frames swing about the blend's end point, so the object does not jump back.
            enableRotation = initialRotation;
        }
        _comebackTime += Time::deltaTime();
    }
    transform()->setRotation(Quaternion::angleAxis(s * frequency, Vector3::up()) * base);
}

void RotateObjectPingPong::ResetToInitialRotation() {
    // Must precede onEnable, which captures this rotation as the base and then finds no comeback
    // needed.
    transform()->setRotation(initialRotation);
    _rotationComeback = false;
    onEnable();
}

} // namespace hm::game
