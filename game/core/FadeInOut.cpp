/*
 * Drives the alpha of a black image with coroutines that step once per frame on unscaled time.
 * fadeIn only clears the image, while fadeThroughBlack darkens it, runs the two callbacks and
 * clears it, holding the fading flag so that a later run waits its turn. Both keep a Ref and test
 * it after their waits, since the component may be destroyed in between.
 */
#include "game/core/FadeInOut.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace hm::game {

namespace {

Coroutine fadeIn(Ref<FadeInOut> self) {
    if (!self) co_return;
    self->setBlack(1.0f);
    co_await nextFrame();
    co_await nextFrame();
    while (self && self->alpha() > 0.0f) {
        // Three units of alpha per second clear a fully black image in about a third of a second.
        self->setBlack(self->alpha() - 3.0f * Time::unscaledDeltaTime());
        co_await nextFrame();
    }
    if (self) self->setBlack(0.0f);
}

Coroutine fadeThroughBlack(Ref<FadeInOut> self, float fadeTime, std::function<void()> mid,
                           std::function<void()> end) {
    while (self && self->fading) co_await nextFrame();
    if (!self) co_return;
    self->fading = true;
    // A zero time would divide by zero: treat it as one frame's worth.
    const float time = fadeTime > 0.0f ? fadeTime : 1e-6f;
    float alpha = self->alpha();
    while (alpha < 1.0f) {
        // With a fadeTime of 0.5, a frame of 0.1 s adds 0.2.
        alpha += Time::unscaledDeltaTime() / time;
        if (alpha >= 1.0f) break;
        self->setBlack(alpha);
        co_await nextFrame();
        if (!self) co_return;
    }
    self->setBlack(1.0f);
    co_await nextFrame();
    if (!self) co_return;
    if (mid) mid();
    co_await nextFrame();
    co_await nextFrame();
    if (!self) co_return;
    alpha = 1.0f;
    bool endRun = false;
    while (alpha > 0.0f) {
        alpha -= Time::unscaledDeltaTime() / time;
        self->setBlack(alpha > 0.0f ? alpha : 0.0f);
        // One long frame can take alpha from 1 to below 0; end still runs, because this test comes
        // before the break.
        if (!endRun && alpha < 0.5f) {
            endRun = true;
            if (end) end();
            // The callback itself may have destroyed the component.
            if (!self) co_return;
        }
        if (alpha <= 0.0f) break;
        co_await nextFrame();
        if (!self) co_return;
    }
    self->setBlack(0.0f);
    self->fading = false;
}

} // namespace

void FadeInOut::awake() {
    if (!image) image = getComponent<Image>();
}

float FadeInOut::alpha() const { return image ? image->color().a : 0.0f; }

void FadeInOut::setBlack(float a) {
    if (image) image->setColor(Color(0, 0, 0, a));
}

void FadeInOut::onEnable() {
    if (alpha() > 0.0f) startCoroutine(fadeIn(Ref<FadeInOut>(this)));
}

void FadeInOut::start() { startCoroutine(fadeIn(Ref<FadeInOut>(this))); }

void FadeInOut::Fade(float fadeTime, std::function<void()> midFadeAction, std::function<void()> endFadeAction,
                     Behaviour* couroutineInvoker) {
    Behaviour* host = couroutineInvoker ? couroutineInvoker : this;
    host->startCoroutine(fadeThroughBlack(Ref<FadeInOut>(this), fadeTime, std::move(midFadeAction),
                                          std::move(endFadeAction)));
}

} // namespace hm::game
