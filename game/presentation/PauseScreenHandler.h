#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/time/Coroutine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace hm::game {

// The in-mission pause overlay, on its own object: switched on while paused. It stops and
// restarts the mission through the coordinator, fades its dimmer in and out on real time, offers
// the sound and music switches and the exit to the menu (and a debug button in development
// builds). While it is open the objects in objectsToHide stand 1000 units aside on x.
//
// A resume keeps the overlay for 300 ms of real time with the game still stopped, so a second
// toggle in that window is refused (a stopped game cannot be paused).
class PauseScreenHandler : public Behaviour {
    HM_COMPONENT(PauseScreenHandler)

public:
    static constexpr float kMinimumTimeScaleToPause = 0.9f;
    static constexpr float kDimmerFadeSeconds = 0.3f;
    static constexpr float kResumeDelaySeconds = 0.3f;
    static constexpr float kHideOffset = 1000.0f;

    // The mission coordinator (a LevelController, held by its base: the coordinator's header
    // includes this one); may be empty.
    Ref<Behaviour> controller;
    // Crossed-out marks shown while sound or music is off.
    Ref<Image> soundDisabledImage;
    Ref<Image> musicDisabledImage;
    Ref<Image> dimmerImage;
    // Shown only in development builds.
    Ref<GameObject> debugButton;
    std::vector<Ref<GameObject>> objectsToHide;
    // Not used by the screen.
    Color disabledColor{1, 1, 1, 0.5f};

    // The buttons (the pause button sits on the heads-up display, outside the overlay).
    Ref<Button> pauseButton;
    Ref<Button> resumeButton;
    Ref<Button> menuButton;
    Ref<Button> soundButton;
    Ref<Button> musicButton;

    void togglePause();
    bool isPaused() const { return _isPaused; }
    // Overwrites the flag only.
    void SetIsPaused(bool paused) { _isPaused = paused; }
    void pauseGame();
    void resumeGame();
    void exitGame();
    void toggleSounds();
    void toggleMusic();
    void debugResumeGame();

protected:
    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void init();
    void updateMarks();
    void moveHiddenObjects(float dx);
    Coroutine resumeRoutine();

    bool _initDone = false;
    bool _isPaused = false;
    Color _dimmerColor{0, 0, 0, 0.6f};
};

} // namespace hm::game
