/*
 * Moves a canvas group's alpha on unscaled time, one step per frame, starting from the alpha it
 * has. fadeIn hands over to fadeOut once DisableAfter has passed, and fadeOut ends by deactivating
 * the object, so that the next activation enters through onEnable again.
 */
#include "game/core/FadeOnEnable.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace hm::game {

namespace {

float stepTime(float fadeTime) { return fadeTime > 0.0f ? fadeTime : 1e-6f; }

Coroutine fadeOut(Ref<FadeOnEnable> self) {
    while (self && self->canvasGroup && self->canvasGroup->alpha() > 0.0f) {
        self->canvasGroup->setAlpha(self->canvasGroup->alpha() - Time::unscaledDeltaTime() / stepTime(self->FadeTime));
        co_await nextFrame();
    }
    if (!self) co_return;
    if (self->canvasGroup) self->canvasGroup->setAlpha(0.0f);
    self->gameObject()->setActive(false);
}

Coroutine fadeIn(Ref<FadeOnEnable> self) {
    // Taken before the fade, so DisableAfter includes it: with a FadeTime of 1 and a DisableAfter
    // of 4, the group stays fully visible for about 3 seconds.
    const double t0 = Time::realtimeSinceStartupAsDouble();
    while (self && self->canvasGroup && self->canvasGroup->alpha() < 1.0f) {
        self->canvasGroup->setAlpha(self->canvasGroup->alpha() + Time::unscaledDeltaTime() / stepTime(self->FadeTime));
        co_await nextFrame();
    }
    if (!self) co_return;
    if (self->canvasGroup) self->canvasGroup->setAlpha(1.0f);
    if (self->DisableAfter <= 0.0f) co_return;
    while (self && Time::realtimeSinceStartupAsDouble() < t0 + self->DisableAfter) {
        // Short waits let the loop notice within about 0.1 s that the component is gone.
        auto wait = waitForSecondsRealtime(0.1f);
        co_await wait;
    }
    if (!self) co_return;
    co_await fadeOut(self);
}

} // namespace

void FadeOnEnable::awake() {
    if (!canvasGroup) canvasGroup = getComponent<CanvasGroup>();
}

void FadeOnEnable::onEnable() { FadeEnable(); }

void FadeOnEnable::FadeEnable() {
    // A new fade replaces a running one rather than fighting it for the alpha.
    stopAllCoroutines();
    if (isActiveAndEnabled()) startCoroutine(fadeIn(Ref<FadeOnEnable>(this)));
}

void FadeOnEnable::FadeDisable() {
    stopAllCoroutines();
    if (isActiveAndEnabled()) startCoroutine(fadeOut(Ref<FadeOnEnable>(this)));
}

} // namespace hm::game
