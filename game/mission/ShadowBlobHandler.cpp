/*
 * Animates a shadow object's scale with a coroutine: awake records the full size and hides the
 * shadow by scaling it to zero, then start grows it back. Scale requests made while the component
 * is inactive or disabled are dropped.
 */
#include "game/mission/ShadowBlobHandler.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace hm::game {

void ShadowBlobHandler::awake() {
    if (!ShadowBlob) return;
    // The full size must be read before the zeroing below, or growing in would end at zero.
    localScaleDefault = ShadowBlob->transform()->localScale();
    ShadowBlob->transform()->setLocalScale(Vector3::zero());
}

void ShadowBlobHandler::start() { ScaleIn(0.0f, 2.5f); }

void ShadowBlobHandler::ScaleIn(float delayTime, float time) {
    if (isActiveAndEnabled()) startCoroutine(scaleRoutine(delayTime, time, true));
}

void ShadowBlobHandler::ScaleOut(float delayTime, float time) {
    if (isActiveAndEnabled()) startCoroutine(scaleRoutine(delayTime, time, false));
}

void ShadowBlobHandler::Show(bool state) {
    if (ShadowBlob) ShadowBlob->setActive(state);
}

Coroutine ShadowBlobHandler::scaleRoutine(float delayTime, float time, bool in) {
    auto wait = waitForSeconds(delayTime);
    co_await wait;
    if (!ShadowBlob) co_return;
    // Read after the delay, so shrinking starts from the size the shadow has by then.
    const Vector3 from = in ? Vector3::zero() : ShadowBlob->transform()->localScale();
    const Vector3 to = in ? localScaleDefault : Vector3::zero();
    float t = 0.0f;
    while (t < time) {
        t += Time::deltaTime();
        if (!ShadowBlob) co_return;
        ShadowBlob->transform()->setLocalScale(Vector3::lerp(from, to, t / time));
        co_await nextFrame();
    }
    // With a time of zero or less the loop and its division are skipped, and this alone sets the
    // end size.
    if (ShadowBlob) ShadowBlob->transform()->setLocalScale(to);
}

} // namespace hm::game
