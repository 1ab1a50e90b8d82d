#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Coroutine.h"
#include "game/menus/tutorials/TutorialManager.h"
#include "game/menus/tutorials/TutorialStep.h"

namespace hm::game {

// The walk of the first chest opened in the menu: once the cards are dealt the screen darkens
// around the chest panel's continue button, which stays pressable; its press takes the darkening
// away and counts the walk as played. Switched on by the chest panel when it shows its continue;
// runs once per component.
class TutorialChestOpening : public Behaviour {
    HM_COMPONENT(TutorialChestOpening)

public:
    Ref<GameObject> ContinueButton;

    // ---- state, for the checks ----
    bool isShown() const { return _shown; }
    bool hasEnded() const { return _ended; }
    // Started while another walk held the overlay: nothing shows until that one lets go.
    bool isWaiting() const { return _waiting; }

protected:
    void start() override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void begin();
    Coroutine beginWhenOverlayFree();
    void step1ClickContinue();
    void step2SelectCard();

    std::shared_ptr<TutorialStep> step1_clickContinue;
    std::shared_ptr<TutorialStep> step2_selectCard;
    Ref<TutorialManager> _overlay;
    bool _shown = false;
    bool _ended = false;
    bool _waiting = false;
};

} // namespace hm::game
