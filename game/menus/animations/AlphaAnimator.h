#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Coroutine.h"
#include "engine/ui/CanvasGroup.h"

namespace hm::game {

// Pulses a canvas group's transparency between two values, with fades away and back on request.
// Runs on real time, so it keeps pulsing under a paused game.
class AlphaAnimator : public Behaviour {
    HM_COMPONENT(AlphaAnimator)

public:
    float Frequency = 2;
    float MinAlpha = 0.1f;
    float MaxAlpha = 0.2f;
    float TargetAlphaMultiplier = 1;
    Ref<CanvasGroup> canvasGroup;
    float currentMultiplier = 1;
    float Fade = 1;
    float TimeArgument = 0;

    void start() override;
    void update() override;

    // The pulsing group fades away over `time` seconds and stays hidden.
    void FadeIn(float time);
    // The pulse restarts at its middle value and the group fades back in over `time` seconds.
    void FadeOut(float time);

private:
    Coroutine fadeAway(float time);
    Coroutine fadeBack(float time);
};

} // namespace hm::game
