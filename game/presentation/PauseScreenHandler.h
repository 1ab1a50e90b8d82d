#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace hm::game {

// The in-mission pause screen; also the device back key's fallback in a mission.
class PauseScreenHandler : public Behaviour {
    HM_COMPONENT(PauseScreenHandler)

public:
    // The screen's root (shown while paused); the object itself when unset.
    Ref<GameObject> screenRoot;
    Ref<Button> pauseButton;
    Ref<Button> resumeButton;
    Ref<Button> menuButton;

    bool isPaused() const { return _paused; }
    // Nothing while not paused and the time scale is below 0.9 (an end-of-mission slow-down or a
    // popup's pause owns time then); otherwise flips: pause (LevelController::pauseGame, screen
    // shown, "mission.optionScreen") or resume (screen hidden, LevelController::resumeGame).
    void togglePause();
    // The menu button: leaves the mission for "MainMenu" (the run counts as cancelled).
    void exitToMenu();

protected:
    void awake() override;
    bool usesFrameUpdates() const override { return false; }

private:
    GameObject* root() const;
    bool _paused = false;
};

} // namespace hm::game
