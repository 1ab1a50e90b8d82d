/*
 * Switches the mission between running and paused and shows the overlay to match. The pause and
 * resume buttons both lead to togglePause, which flips the flag and calls pauseGame or resumeGame;
 * resuming goes through a short coroutine on the overlay's own object while the dimmer fades
 * alongside it. Switching the overlay on or off also pushes or pops the window stack, through
 * onEnable and onDisable. The sound and music switches write to GameData and then set their marks
 * from it.
 */
#include "game/presentation/PauseScreenHandler.h"

#include "engine/app/Application.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/core/GameData.h"
#include "game/mission/LevelController.h"
#include "game/services/SWRVE.h"

namespace hm::game {

namespace {

LevelController* coordinator(const Ref<Behaviour>& controller) {
    return dynamic_cast<LevelController*>(controller.get());
}

} // namespace

void PauseScreenHandler::awake() {
    Ref<PauseScreenHandler> self(this);
    auto bind = [&self](Button* button, void (PauseScreenHandler::*action)()) {
        if (!button) return;
        button->onClick.addListener([self, action] {
            if (PauseScreenHandler* screen = self.get()) (screen->*action)();
        });
    };
    bind(pauseButton.get(), &PauseScreenHandler::togglePause);
    bind(resumeButton.get(), &PauseScreenHandler::togglePause);
    bind(menuButton.get(), &PauseScreenHandler::exitGame);
    bind(soundButton.get(), &PauseScreenHandler::toggleSounds);
    bind(musicButton.get(), &PauseScreenHandler::toggleMusic);
}

void PauseScreenHandler::start() {
    init();
    // A screen first switched on by togglePause has the flag set already and must stay open.
    if (!_isPaused) gameObject()->setActive(false);
    if (GameObject* debug = debugButton.get()) debug->setActive(Application::isDevelopmentBuild());
}

void PauseScreenHandler::init() {
    // The colour is read once: pauseGame and resumeGame change the image's alpha, and a later read
    // could take a faded value as the target.
    if (_initDone) return;
    if (Image* dimmer = dimmerImage.get()) _dimmerColor = dimmer->color();
    _initDone = true;
}

void PauseScreenHandler::onEnable() {
    if (GameData* gd = GameData::Instance()) gd->pushWindowOnStack(gameObject());
}

void PauseScreenHandler::onDisable() {
    if (GameData* gd = GameData::Instance()) gd->popLastWindowFromStack();
}

void PauseScreenHandler::togglePause() {
    // A slowed or stopped game cannot be paused, and a resume under way cannot be undone.
    if (!_isPaused && Time::timeScale() < kMinimumTimeScaleToPause) return;
    // start may not have run yet, and pauseGame is about to clear the dimmer.
    init();
    const bool wasPaused = _isPaused;
    _isPaused = !_isPaused;
    if (wasPaused) resumeGame();
    else pauseGame();
}

void PauseScreenHandler::pauseGame() {
    moveHiddenObjects(-kHideOffset);
    gameObject()->setActive(true);
    if (LevelController* level = coordinator(controller)) level->pauseGame();
    updateMarks();
    if (Image* dimmer = dimmerImage.get()) {
        // A fade-out left from the last resume would otherwise keep writing to the same image.
        tween::Tweens::kill(dimmer);
        dimmer->setColor(_dimmerColor);
        Color clear = _dimmerColor;
        clear.a = 0;
        dimmer->setColor(clear);
        tween::DOColor(dimmer, _dimmerColor, kDimmerFadeSeconds)->SetEase(tween::Ease::OutSine)->SetUpdate(true);
    }
    SWRVE::SendEvent("mission.optionScreen");
    SWRVE::SendUserAttributes(false);
}

void PauseScreenHandler::resumeGame() {
    // The overlay may be off already (a resume after the exit button, or from code).
    if (gameObject()->activeInHierarchy()) startCoroutine(resumeRoutine());
    else if (LevelController* level = coordinator(controller)) level->resumeGame();
    if (Image* dimmer = dimmerImage.get()) {
        tween::Tweens::kill(dimmer);
        // Starts from the present colour, so a fade-in cut short turns back from the alpha it had
        // reached.
        Color clear = dimmer->color();
        clear.a = 0;
        tween::DOColor(dimmer, clear, kDimmerFadeSeconds)->SetEase(tween::Ease::OutSine)->SetUpdate(true);
    }
}

Coroutine PauseScreenHandler::resumeRoutine() {
    // Real time is needed because the mission is still stopped here, and a wait on game time would
    // not end.
    co_await waitForSecondsRealtime(kResumeDelaySeconds);
    if (LevelController* level = coordinator(controller)) level->resumeGame();
    // Moved back before the overlay goes: switching it off ends this routine.
    moveHiddenObjects(kHideOffset);
    gameObject()->setActive(false);
}

// Shifts relative to the current position, so each move out needs one move back: an x of 250 goes
// to -750 and returns to 250.
void PauseScreenHandler::moveHiddenObjects(float dx) {
    for (const Ref<GameObject>& object : objectsToHide)
        if (GameObject* go = object.get()) go->transform()->setPosition(go->transform()->position() + Vector3(dx, 0, 0));
}

void PauseScreenHandler::updateMarks() {
    const GameData* gd = GameData::Instance();
    if (!gd) return;
    if (Image* mark = soundDisabledImage.get()) mark->gameObject()->setActive(!gd->isSoundEnabled());
    if (Image* mark = musicDisabledImage.get()) mark->gameObject()->setActive(!gd->isMusicEnabled());
}

void PauseScreenHandler::toggleSounds() {
    GameData* gd = GameData::Instance();
    if (!gd) return;
    // setSoundOptions takes both switches, so the music state is passed back unchanged.
    gd->setSoundOptions(!gd->isSoundEnabled(), gd->isMusicEnabled());
    updateMarks();
}

void PauseScreenHandler::toggleMusic() {
    GameData* gd = GameData::Instance();
    if (!gd) return;
    gd->setSoundOptions(gd->isSoundEnabled(), !gd->isMusicEnabled());
    updateMarks();
}

void PauseScreenHandler::exitGame() {
    resumeGame();
    if (GameData* gd = GameData::Instance()) gd->exitToMenu();
}

void PauseScreenHandler::debugResumeGame() {
    if (LevelController* level = coordinator(controller)) level->resumeGame();
    gameObject()->setActive(false);
}

} // namespace hm::game
