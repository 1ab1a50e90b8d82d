#include "game/presentation/ResultsScreenHandler.h"

#include "game/core/GameData.h"
#include "game/core/TransitionManager.h"
#include "game/mission/LevelController.h"

namespace hm::game {

void ResultsScreenHandler::awake() {
    if (continueButton) continueButton->onClick.addListener(this, &ResultsScreenHandler::continuePressed);
}

GameObject* ResultsScreenHandler::root() const { return screenRoot ? screenRoot.get() : gameObject(); }

void ResultsScreenHandler::showResults(bool success) {
    _lastSuccess = success;
    ++_timesShown;
    if (GameObject* r = root()) r->setActive(true);
    if (victoryPanel) victoryPanel->setActive(success);
    if (success) {
        if (failureScreen) failureScreen->hideFailureScreen();
        if (LevelController* level = LevelController::Instance()) level->endGameEvents();
    } else if (failureScreen) {
        failureScreen->showFailureScreen();
    }
}

void ResultsScreenHandler::hide() {
    if (victoryPanel) victoryPanel->setActive(false);
    if (failureScreen) failureScreen->hideFailureScreen();
    if (GameObject* r = root()) r->setActive(false);
}

bool ResultsScreenHandler::isShown() const {
    GameObject* r = root();
    return r && r->activeInHierarchy();
}

void ResultsScreenHandler::continuePressed() {
    if (TransitionManager* transitions = TransitionManager::Instance()) transitions->transitionTo("MainMenu");
}

} // namespace hm::game
