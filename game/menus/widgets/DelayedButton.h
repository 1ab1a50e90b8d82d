#pragma once

#include "engine/core/Ref.h"
#include "engine/time/Coroutine.h"
#include "engine/ui/Button.h"
#include "game/menus/widgets/ButtonTween.h"
#include "game/presentation/ButtonSound.h"

namespace hm::game {

// A button whose click arrives a short real-time delay after the press, so that the press sound and
// animation (a ButtonSound and a ButtonTween on the same object) come first; with an animation the
// click comes when it reaches its smallest scale. Presses while a click is pending are ignored; the click is dropped when the button
// is switched off meanwhile, or when it has waited more than five delays. Runs on real time, so
// it works on a paused screen.
class DelayedButton : public Button {
    HM_COMPONENT(DelayedButton)

public:
    // Seconds between the press and the click.
    float pressDelay = 0.075f;

    void onPointerClick(PointerEventData& eventData) override;
    bool isClickPending() const { return _pendingClick.isRunning(); }

protected:
    void start() override;
    void update() override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return true; }

private:
    Coroutine delayedClick();
    void dropPendingClick();

    float _sanityCheck = 0;
    CoroutineHandle _pendingClick;
    Ref<ButtonSound> _buttonSound;
    Ref<ButtonTween> _buttonTween;
};

} // namespace hm::game
