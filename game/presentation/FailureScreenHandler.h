#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace hm::game {

// The failure screen of a mission: decline (to "MainMenu"), retry (to "Game"), or revive on the
// spot. Decline and retry book the outcome first (LevelController::endGameEvents); a revive does
// not, since the mission goes on.
class FailureScreenHandler : public Behaviour {
    HM_COMPONENT(FailureScreenHandler)

public:
    // The screen's root (shown and hidden); the object itself when unset.
    Ref<GameObject> screenRoot;
    Ref<Button> continueButton;
    Ref<Button> restartButton;
    Ref<Button> reviveButton;

    void showFailureScreen();
    void hideFailureScreen();
    bool isShown() const;

    // Decline: book the outcome, then "MainMenu".
    void continuePressed();
    // Retry: book the outcome, then "Game".
    void restartMission();
    // Revive: the revive is recorded, the screen hides, the hero stands up where it fell, 3 s of
    // invulnerability, play runs again.
    void ReviveNow();

protected:
    void awake() override;
    bool usesFrameUpdates() const override { return false; }

private:
    GameObject* root() const;
    // The screen's buttons act once per showing (a double click must not book twice).
    bool _choiceMade = false;
};

} // namespace hm::game
