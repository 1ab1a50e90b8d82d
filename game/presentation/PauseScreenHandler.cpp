#include "game/presentation/PauseScreenHandler.h"

#include "engine/time/Time.h"
#include "game/core/GameData.h"
#include "game/mission/LevelController.h"
#include "game/services/SWRVE.h"

namespace hm::game {

void PauseScreenHandler::awake() {
    if (pauseButton) pauseButton->onClick.addListener(this, &PauseScreenHandler::togglePause);
    if (resumeButton) resumeButton->onClick.addListener(this, &PauseScreenHandler::togglePause);
    if (menuButton) menuButton->onClick.addListener(this, &PauseScreenHandler::exitToMenu);
    if (screenRoot && screenRoot.get() != gameObject()) screenRoot->setActive(false);
}

GameObject* PauseScreenHandler::root() const { return screenRoot ? screenRoot.get() : gameObject(); }

void PauseScreenHandler::togglePause() {
    if (!_paused && Time::timeScale() < 0.9f) return;
    LevelController* level = LevelController::Instance();
    _paused = !_paused;
    if (_paused) {
        if (level) level->pauseGame();
        if (GameObject* r = root()) r->setActive(true);
        SWRVE::SendEvent("mission.optionScreen");
    } else {
        if (GameObject* r = root(); r && r != gameObject()) r->setActive(false);
        if (level) level->resumeGame();
    }
}

void PauseScreenHandler::exitToMenu() {
    // The menu must not inherit a stopped clock.
    _paused = false;
    if (LevelController* level = LevelController::Instance()) level->stopGame();
    Time::setTimeScale(1.0f);
    if (GameData* gd = GameData::Instance()) gd->exitToMenu();
}

} // namespace hm::game
