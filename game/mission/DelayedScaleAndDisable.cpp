/*
 * Runs a timed effect from each enable: emission starts, the object drops to height 0.1, waits,
 * shrinks and is deactivated.
 */
#include "game/mission/DelayedScaleAndDisable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace hm::game {

void DelayedScaleAndDisable::setEmission(bool on) {
    for (const auto& ps : ParticleSystems)
        if (ps) ps->emission.enabled = on;
}

void DelayedScaleAndDisable::onEnable() {
    setEmission(true);
    startCoroutine(run());
}

Coroutine DelayedScaleAndDisable::run() {
    // Lets the rest of the frame finish first, so a position set right after enabling is the one
    // used.
    co_await waitForEndOfFrame();
    const Vector3 p = transform()->position();
    transform()->setPosition(Vector3(p.x, 0.1f, p.z));
    auto hold = waitForSeconds(Delay);
    co_await hold;
    tween::DOScale(transform(), Vector3::zero(), 1.0f);
    setEmission(false);
    // Outlasts the 1 second shrink by half a second.
    auto fade = waitForSeconds(1.5f);
    co_await fade;
    gameObject()->setActive(false);
}

} // namespace hm::game
