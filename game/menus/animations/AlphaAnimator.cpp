/*
 * Drives a canvas group's alpha every frame as a sine wave scaled by two factors, Fade and a
 * smoothed multiplier. FadeIn and FadeOut only start coroutines that move Fade; update turns it
 * into the visible alpha.
 */
#include "game/menus/animations/AlphaAnimator.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "game/core/Utils.h"

namespace hm::game {

void AlphaAnimator::start() {
    canvasGroup = gameObject()->getComponent<CanvasGroup>();
    currentMultiplier = TargetAlphaMultiplier;
    Fade = 1;
}

void AlphaAnimator::update() {
    // The sine is shifted from -1..1 to 0..1. With the default fields and TimeArgument 0.125 the
    // wave is 1, so alpha is 0.2.
    const float wave = (std::sin(2 * std::numbers::pi_v<float> * Frequency * TimeArgument) + 1) / 2;
    const float alpha = (MinAlpha + wave * (MaxAlpha - MinAlpha)) * Fade * currentMultiplier;
    if (canvasGroup) canvasGroup->setAlpha(alpha);
    currentMultiplier = Mathf::lerp(currentMultiplier, TargetAlphaMultiplier, 0.3f * Utils::UnscaledDeltaLerp());
    TimeArgument += Time::unscaledDeltaTime();
}

void AlphaAnimator::FadeIn(float time) {
    if (!gameObject()->activeInHierarchy()) return;
    startCoroutine(fadeAway(time));
}

void AlphaAnimator::FadeOut(float time) {
    if (!gameObject()->activeInHierarchy()) return;
    startCoroutine(fadeBack(time));
}

Coroutine AlphaAnimator::fadeAway(float time) {
    Fade = 1;
    while (Fade > 0) {
        // A zero or negative time takes the whole step at once, so the loop ends without waiting a
        // frame.
        Fade -= time > 0 ? Time::unscaledDeltaTime() / time : 1.0f;
        if (Fade > 0) co_await nextFrame();
    }
    Fade = 0;
}

Coroutine AlphaAnimator::fadeBack(float time) {
    Fade = 0;
    TimeArgument = 0;
    while (Fade < 1) {
        Fade += time > 0 ? Time::unscaledDeltaTime() / time : 1.0f;
        if (Fade < 1) co_await nextFrame();
    }
    Fade = 1;
}

} // namespace hm::game
