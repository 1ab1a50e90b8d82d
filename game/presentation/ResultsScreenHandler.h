#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/presentation/FailureScreenHandler.h"

namespace hm::game {

// The end screen of a mission. On success the victory panel shows (with the run's figures) and
// the outcome is booked at once (LevelController::endGameEvents); on failure the failure screen
// takes over and books when the player chooses.
class ResultsScreenHandler : public Behaviour {
    HM_COMPONENT(ResultsScreenHandler)

public:
    // The screen's root (shown by showResults, hidden by hide); the object itself when unset.
    Ref<GameObject> screenRoot;
    Ref<GameObject> victoryPanel;
    Ref<Text> summaryText;
    Ref<Button> continueButton;
    Ref<FailureScreenHandler> failureScreen;

    void showResults(bool success);
    void hide();

    bool isShown() const;
    // The outcome last shown; meaningful once isShown().
    bool lastSuccess() const { return _lastSuccess; }
    int timesShown() const { return _timesShown; }

    // The victory panel's continue: to "MainMenu".
    void continuePressed();

protected:
    void awake() override;
    bool usesFrameUpdates() const override { return false; }

private:
    GameObject* root() const;
    bool _lastSuccess = false;
    int _timesShown = 0;
};

} // namespace hm::game
