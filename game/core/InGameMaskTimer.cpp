/*
 * Drives the alarm look of a countdown from the remaining time passed to SetTime. Blinking starts
 * at the alarm time, each second crossed pulses the label, and the finish time swaps the blinking
 * for a last fade. Two flags make each colour change start once, until a reset clears them.
 */
#include "game/core/InGameMaskTimer.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

namespace hm::game {

template <class F>
void InGameMaskTimer::forEachGraphic(F&& f) {
    for (Text* label : numberLabels())
        if (label) f(static_cast<Graphic*>(label));
    for (Text* label : afterLabels())
        if (label) f(static_cast<Graphic*>(label));
    if (Image* clock = clockImage.get()) f(static_cast<Graphic*>(clock));
}

void InGameMaskTimer::initialize() {
    if (isInitialized()) return;
    LightweightMaskTimer::initialize();
    resetState();
}

void InGameMaskTimer::resetState() {
    secondToIndicate = 5;
    finishColorizeTriggered = false;
    startedIndicating = false;
    tween::Tweens::kill(gameObject());
    const Color color = initialColor;
    // The finish colouring has no target; it must not paint the alarm back over a reset.
    forEachGraphic([color](Graphic* g) {
        tween::Tweens::kill(g);
        g->setColor(color);
    });
}

void InGameMaskTimer::SetTime(float time) {
    LightweightMaskTimer::SetTime(time);
    // Zero, negative and NaN times stop here and leave the alarm state as it is.
    if (!(time > 0)) return;
    if (time <= kAlarmTime && !startedIndicating) {
        startColorBlinkingAnimation();
        startedIndicating = true;
    }
    if (time > kAlarmTime && startedIndicating) {
        resetState();
        return;
    }
    if (!startedIndicating) return;
    if (time <= kFinishTime && !finishColorizeTriggered) {
        // The blinking tweens all have the game object as target, so one call stops them before
        // the final fade starts on the same colours.
        tween::Tweens::kill(gameObject());
        finishColorize();
        finishColorizeTriggered = true;
    }
    // The counter is the next second to cross: 4.9 is below 5, so it pulses and waits for 4; 4.5
    // then does nothing. A call takes one step at most.
    if (time < static_cast<float>(secondToIndicate)) {
        secondToIndicate -= 1;
        pulseSeconds();
    }
}

void InGameMaskTimer::startColorBlinkingAnimation() {
    const Color alarm = colorIndicatingLastFiveSeconds;
    GameObject* owner = gameObject();
    forEachGraphic([alarm, owner](Graphic* g) {
        tween::DOColor(g, alarm, 0.35f)
            ->SetEase(tween::Ease::InOutBounce)
            ->SetLoops(-1, tween::LoopType::Yoyo)
            ->SetTarget(owner);
    });
}

void InGameMaskTimer::finishColorize() {
    const Color alarm = colorIndicatingLastFiveSeconds;
    forEachGraphic([alarm](Graphic* g) { tween::DOColor(g, alarm, 0.35f)->SetEase(tween::Ease::InOutBounce); });
}

void InGameMaskTimer::pulseSeconds() {
    // Counted even when there is no seconds label to animate.
    ++_pulses;
    Text* seconds = timerTextElements.SecondsText.get();
    if (!seconds) return;
    Transform* t = seconds->transform();
    // A pulse still running ends first, so the label never keeps a half-punched size.
    tween::Tweens::complete(t);
    tween::DOPunchScale(t, Vector3(1.15f, 1.15f, 1.15f), 0.35f, 0, 1)->SetEase(tween::Ease::OutElastic);
}

} // namespace hm::game
