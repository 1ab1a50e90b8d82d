/*
 * Turns the debug panel's buttons into calls on the profile, the running level and the scene
 * transitions. Progress jumps change the profile first and then leave for the main menu, while the
 * actions that end a mission first resume the game and hide the panel. Each singleton is looked up
 * at the moment of use, and a step whose singleton is absent is skipped.
 */
#include "game/devtools/DebugCanvasHandler.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameData.h"
#include "game/core/TransitionManager.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/mission/LevelController.h"

namespace hm::game {

// Only methods without parameters are registered for calls by name.
void DebugCanvasHandler::awake() {
    registerInvokable("resetProgress", [this] { resetProgress(); });
    registerInvokable("levelUp", [this] { levelUp(); });
    registerInvokable("completeMissions", [this] { completeMissions(); });
    registerInvokable("displayRedisDebugConsole", [this] { displayRedisDebugConsole(); });
}

void DebugCanvasHandler::toMainMenu() {
    if (TransitionManager* transitions = TransitionManager::Instance()) transitions->transitionTo("MainMenu");
    else SceneManager::loadScene("MainMenu");
}

void DebugCanvasHandler::resetProgress() {
    if (GameData* data = GameData::Instance()) data->resetPlayerProgress();
    toMainMenu();
}

void DebugCanvasHandler::unlockLevels(int levels) {
    if (GameData* data = GameData::Instance()) {
        // Summed as long long, so a huge `levels` cannot overflow before the cap of 100000
        // applies. A highest level of 4 and `levels` 3 give 4 + 1 + 3 = 8; a negative `levels`
        // counts as 0.
        const long long total = static_cast<long long>(data->getHighestCompletedLevel()) + 1 + std::max(levels, 0);
        data->setCompletedLevels(static_cast<int>(std::min<long long>(total, 100000)));
    }
    toMainMenu();
}

void DebugCanvasHandler::addCoins(int value) {
    if (GameData* data = GameData::Instance()) data->addCoins(value, "Debug", true);
}

void DebugCanvasHandler::levelUp() {
    GameData* data = GameData::Instance();
    if (!data) return;
    // With 500 needed for the next level and 420 owned, 80 is added. Nothing is added when the
    // player already has enough.
    const int missing = data->GetExperienceToLevel(data->getPlayerLevel() + 1) - data->getPlayerXp();
    if (missing > 0) data->addXp(missing);
}

void DebugCanvasHandler::resumeAndHide() {
    if (PauseScreenHandler* pause = pauseScreen.get()) pause->debugResumeGame();
    gameObject()->setActive(false);
}

void DebugCanvasHandler::debugEndGame(bool success) {
    resumeAndHide();
    if (LevelController* level = LevelController::Instance()) level->debugEndGame(success);
}

void DebugCanvasHandler::completeMissions() {
    resumeAndHide();
    if (LevelController* level = LevelController::Instance()) level->completeMission();
}

void DebugCanvasHandler::displayRedisDebugConsole() { ConsoleCommandManager::CallConsoleCommand("mem"); }

} // namespace hm::game
