#include "game/presentation/FailureScreenHandler.h"

#include "engine/app/Debug.h"
#include "engine/core/Transform.h"
#include "game/core/GameData.h"
#include "game/core/TransitionManager.h"
#include "game/mission/LevelController.h"
#include "game/mission/PlayerController.h"

namespace hm::game {

void FailureScreenHandler::awake() {
    if (continueButton) continueButton->onClick.addListener(this, &FailureScreenHandler::continuePressed);
    if (restartButton) restartButton->onClick.addListener(this, &FailureScreenHandler::restartMission);
    if (reviveButton) reviveButton->onClick.addListener(this, &FailureScreenHandler::ReviveNow);
}

GameObject* FailureScreenHandler::root() const { return screenRoot ? screenRoot.get() : gameObject(); }

void FailureScreenHandler::showFailureScreen() {
    _choiceMade = false;
    if (GameObject* r = root()) r->setActive(true);
}

void FailureScreenHandler::hideFailureScreen() {
    if (GameObject* r = root()) r->setActive(false);
}

bool FailureScreenHandler::isShown() const {
    GameObject* r = root();
    return r && r->activeInHierarchy();
}

void FailureScreenHandler::continuePressed() {
    if (_choiceMade) return;
    _choiceMade = true;
    if (LevelController* level = LevelController::Instance()) level->endGameEvents();
    if (TransitionManager* transitions = TransitionManager::Instance()) transitions->transitionTo("MainMenu");
}

void FailureScreenHandler::restartMission() {
    if (_choiceMade) return;
    _choiceMade = true;
    if (LevelController* level = LevelController::Instance()) level->endGameEvents();
    if (TransitionManager* transitions = TransitionManager::Instance()) transitions->transitionTo("Game");
}

void FailureScreenHandler::ReviveNow() {
    if (_choiceMade) return;
    LevelController* level = LevelController::Instance();
    GameObject* hero = level ? level->player.get() : nullptr;
    PlayerController* controller = hero ? hero->getComponent<PlayerController>() : nullptr;
    if (!controller) {
        Debug::logError("FailureScreenHandler.ReviveNow: no hero to revive");
        return;
    }
    _choiceMade = true;
    if (GameData* gd = GameData::Instance()) gd->recordRevive();
    hideFailureScreen();
    controller->respawnPlayer(hero->transform()->position());
    level->setPlayerGodMode(true, 3.0f);
    level->gameRunning = true;
}

} // namespace hm::game
