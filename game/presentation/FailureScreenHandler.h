#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Coroutine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menus/widgets/DisableableButton.h"

namespace hm::game {

// The failure half of the end screen (a child of the results screen). After the hero's death,
// once the tutorial is done, it offers a revive paid with a usable revive, with gems or with a
// rewarded video; it also offers a retry and a decline (the back key declines too). Retry and
// decline book the failed mission first; a revive does not, since the mission goes on.
class FailureScreenHandler : public Behaviour {
    HM_COMPONENT(FailureScreenHandler)

public:
    static constexpr int kDefaultReviveForHCAmount = 5;
    static constexpr float kHintDelay = 3.0f;
    static constexpr float kReviveInvulnerability = 3.0f;

    Ref<Button> ReviveForVideoButton;
    Ref<DisableableButton> ReviveForHCButton;
    Ref<DisableableButton> ReviveForUsableRevive;
    Ref<Text> ReviveForHCAmountText;
    // Gem price of a revive (remote).
    int ReviveForHCAmount = kDefaultReviveForHCAmount;
    // Shown 3 s after the screen comes up.
    Ref<GameObject> Hint;
    // Retry and decline.
    Ref<Button> restartButton;
    Ref<Button> continueButton;

    void showFailureScreen();
    void reviveForUsableRevives();
    void reviveForHC();
    void reviveForVideo();
    // Retry: book the outcome, then "Game".
    void restartMission();
    // Decline (and the back key): book the outcome, then "MainMenu".
    void continuePressed();
    void hideReviveButtons();
    // The revive itself: the screens go, the hero stands up where he fell with 3 s of
    // invulnerability, and the mission runs on.
    void ReviveNow();

    // Hides the screen (the results screen's own showing decides what else shows).
    void hideFailureScreen();
    bool isShown() const;

protected:
    void awake() override;
    void onEnable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    Coroutine showHintAfter(float delay);
    // Retry and decline leave the mission: once per showing.
    bool _choiceMade = false;
};

} // namespace hm::game
