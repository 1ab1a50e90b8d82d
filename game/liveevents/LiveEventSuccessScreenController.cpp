#include "game/liveevents/LiveEventSuccessScreenController.h"

#include "engine/app/Debug.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/combat/AttackTarget.h"
#include "game/core/GameData.h"
#include "game/core/TransitionManager.h"
#include "game/liveevents/LiveEventMode.h"
#include "game/liveevents/LiveEventModeAnalytics.h"
#include "game/liveevents/LiveEventModeController.h"
#include "game/mission/LevelController.h"
#include "game/mission/PlayerController.h"

namespace hm::game {

void LiveEventSuccessScreenController::Initialize() {
    if (_initialized) return;
    _initialized = true;
    if (Button* button = ContinueButton.get()) button->onClick.addListener(this, &LiveEventSuccessScreenController::rewardsContinueCallback);
    if (GameObject* base = resultsBase.get()) base->setActive(false);
}

void LiveEventSuccessScreenController::ShowSuccessScreen(bool canPlayerStillRevive) {
    LevelController* level = LevelController::Instance();
    if (level) {
        level->gameRunning = false;
        if (!canPlayerStillRevive) {
            if (GameObject* hero = level->player.get()) {
                if (auto* target = hero->getComponent<AttackTarget>()) target->defaultPriority = -1;
                if (auto* controller = hero->getComponent<PlayerController>()) controller->disablePlayer(false);
            }
            level->stopGame();
        }
    }
    LiveEventModeController* controller = LiveEventModeController::Instance();
    GameData* gd = GameData::Instance();
    const Tournament* tournament = gd ? gd->getSessionTournament() : nullptr;
    const TournamentGameMode mode = tournament ? tournament->gameMode : TournamentGameMode::NONE;
    const std::int32_t score = controller ? controller->GetScore() : 0;
    std::int32_t best = gd && tournament ? gd->getTournamentHighScore(tournament->tournamentId) : -1;
    _newBest = false;
    if (gd && tournament && LiveEventModeController::IsScoreBetter(mode, score, best)) {
        gd->setTournamentHighScore(tournament->tournamentId, score);
        best = score;
        _newBest = true;
    }
    if (Text* t = ScoreText.get()) t->setText(LiveEventModeController::GetProgressRepresentation(mode, score));
    if (Text* t = HighScoreText.get()) t->gameObject()->setActive(_newBest);
    if (Text* t = HighScoreValueText.get()) t->setText(LiveEventModeController::GetProgressRepresentation(mode, best));
    if (controller) controller->SwitchObjectsToHide(false);
    if (GameObject* base = resultsBase.get()) base->setActive(true);
    else Debug::logError("LiveEventSuccessScreenController: no panel to show the run's score on");
    _shown = true;
}

void LiveEventSuccessScreenController::rewardsContinueCallback() {
    TransitionManager* transitions = TransitionManager::Instance();
    if (transitions && transitions->isTransitioning()) return;
    LiveEventModeAnalytics::SendLiveEventEndSWRVEvent(true);
    Time::setTimeScale(1.0f);
    if (transitions) transitions->transitionTo("MainMenu");
    else Debug::logError("LiveEventSuccessScreenController: there is no transition manager to load \"MainMenu\"");
}

} // namespace hm::game
