#include "game/liveevents/LiveEventFailScreenController.h"

#include "engine/app/Debug.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/combat/AttackTarget.h"
#include "game/core/GameData.h"
#include "game/core/TransitionManager.h"
#include "game/liveevents/LiveEventModeAnalytics.h"
#include "game/liveevents/LiveEventModeController.h"
#include "game/mission/LevelController.h"
#include "game/mission/PlayerController.h"
#include "game/objectives/Objective.h"

namespace hm::game {

void LiveEventFailScreenController::Initialize(Objective* objective) {
    objectiveEnemySpawners.clear();
    if (objective)
        for (EnemySpawner* spawner : objective->gameObject()->getComponentsInChildren<EnemySpawner>(true))
            objectiveEnemySpawners.emplace_back(spawner);
    if (_initialized) return;
    _initialized = true;
    if (Button* button = backToMenuButton.get()) button->onClick.addListener([] { backToMenuButtonCallback(); });
    if (Button* button = repeatButton.get()) button->onClick.addListener([] { repeatEventButtonCallback(); });
    if (GameObject* base = resultsBase.get()) base->setActive(false);
}

void LiveEventFailScreenController::toggleEnemySpawners() {
    for (const Ref<EnemySpawner>& s : objectiveEnemySpawners)
        if (EnemySpawner* spawner = s.get()) spawner->SetSpawnerActive(!spawner->IsSpawnerActive());
}

void LiveEventFailScreenController::ShowFailScreen(bool isObjectiveFailed) {
    LevelController* level = LevelController::Instance();
    if (level) level->gameRunning = false;
    toggleEnemySpawners();
    if (Button* button = repeatButton.get()) button->gameObject()->setActive(true);
    if (LiveEventModeController* controller = LiveEventModeController::Instance()) controller->SwitchObjectsToHide(false);
    _shown = true;
    if (!isObjectiveFailed) {
        showPanel();
        return;
    }
    if (level) {
        if (GameObject* hero = level->player.get()) {
            if (auto* target = hero->getComponent<AttackTarget>()) target->defaultPriority = -1;
            if (auto* controller = hero->getComponent<PlayerController>()) controller->disablePlayer(false);
        }
        level->gameRunning = false;
    }
    invoke(kObjectiveFailedPanelDelay, [this] { showPanel(); });
}

void LiveEventFailScreenController::showPanel() {
    if (GameObject* base = resultsBase.get()) base->setActive(true);
    else Debug::logError("LiveEventFailScreenController: no panel to end the run on");
    if (GameObject* panel = failPanel.get()) panel->setActive(true);
}

void LiveEventFailScreenController::backToMenuButtonCallback() {
    TransitionManager* transitions = TransitionManager::Instance();
    if (transitions && transitions->isTransitioning()) return;
    Time::setTimeScale(1.0f);
    LiveEventModeAnalytics::SendLiveEventEndSWRVEvent(false);
    if (transitions) transitions->transitionTo("MainMenu");
}

void LiveEventFailScreenController::repeatEventButtonCallback() {
    TransitionManager* transitions = TransitionManager::Instance();
    if (transitions && transitions->isTransitioning()) return;
    LiveEventModeAnalytics::SendLiveEventEndSWRVEvent(false);
    if (transitions) transitions->transitionTo("Game");
}

} // namespace hm::game
