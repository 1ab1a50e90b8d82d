#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hm::game {

// The mission HUD's helicopter panel: it slides in from the top of the screen with the
// delivered-items bar and count and the time left, and punches (with a tick in the last seconds)
// when those change.
class HeliObjectivePanelHandler : public Behaviour {
    HM_COMPONENT(HeliObjectivePanelHandler)

public:
    static constexpr float kPunchSeconds = 0.35f;

    // ---- authored on the HUD ----
    Ref<GameObject> ElementsWrapperRef;
    Ref<Image> ProgressImageRef;
    Ref<Text> ProgressTextRef;
    Ref<Text> TimeLeftTextRef;
    float HiddenPosition = 120.0f;
    float ShownPosition = -80.0f;
    Ref<AudioSource> TickSoundAudioSource;
    Ref<AudioClip> TickSound;

    void ShowPanel();
    void HidePanel();
    // "mm:ss"; a time already past shows 00:00.
    void SetTimeLeft(float seconds, bool animate = false, bool withSound = false);
    void SetProgress(int counter, int total);

    // How often the tick was played (for the panel's tests).
    int ticksPlayed() const { return _ticksPlayed; }

protected:
    bool usesFrameUpdates() const override { return false; }

private:
    static tween::TweenPtr punch(Text* label, tween::TweenPtr& running);

    tween::TweenPtr timerSizeTween;
    tween::TweenPtr itemCounterSizeTween;
    int _ticksPlayed = 0;
};

} // namespace hm::game
