/*
 * Resets the scale on enable, then enlarges it on each physics step by elapsed fraction or by
 * speed.
 */
#include "game/mission/LinearScalingHandler.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace hm::game {

void LinearScalingHandler::onEnable() {
    transform()->setLocalScale(startScale);
    _fraction = 0.0f;
}

void LinearScalingHandler::fixedUpdate() {
    const float dt = Time::fixedDeltaTime();
    if (UseScalingTimeInsteadOfSpeed) {
        // With scalingTime 2 and a 0.02 step, this adds 0.01, finishing after about 100 steps;
        // zero or less finishes at once.
        _fraction += scalingTime > 0.0f ? dt / scalingTime : 1.0f;
        transform()->setLocalScale(_fraction >= 1.0f ? endScale : Vector3::lerp(startScale, endScale, _fraction));
    } else {
        const float step = scalingSpeed * dt;
        transform()->setLocalScale(transform()->localScale() + Vector3(step, step, step));
    }
}

} // namespace hm::game
