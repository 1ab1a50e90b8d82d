/*
 * Carries a live-event run from the scene's waking to its end screen. awake() checks the current
 * mission and switches the object off unless it is a live event; start() then finds the mode's
 * objective, sets up the end screens, begins the start sequence and listens for the mode's end.
 * During the run, rewards wait in a queue that update() empties through the banner. The run ends
 * through the mode's two events or through PlayerDied(), and onDestroy() undoes the subscriptions.
 */
#include "game/liveevents/LiveEventModeController.h"

#include <string>

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "game/core/GameData.h"
#include "game/enemies/EnemySpawner.h"
#include "game/liveevents/HordeLiveEvent.h"
#include "game/liveevents/LiveEventMode.h"
#include "game/liveevents/LiveEventTimer.h"
#include "game/mission/LevelController.h"
#include "game/objectives/Mission.h"

namespace hm::game {

namespace {
Ref<LiveEventModeController> g_instance;
} // namespace

// The cached controller counts only while its object is active in the hierarchy. One that switched
// itself off in awake() fails that test, so the next call searches again and caches the result,
// even when it is null.
LiveEventModeController* LiveEventModeController::Instance() {
    if (LiveEventModeController* cached = g_instance.get(); cached && cached->gameObject()->activeInHierarchy()) return cached;
    g_instance = findObjectOfType<LiveEventModeController>(false);
    return g_instance.get();
}

// ---------------------------------------------------------------------------------------------
// Life

void LiveEventModeController::awake() {
    GameData* gd = GameData::Instance();
    Mission* mission = gd ? gd->GetCurrentMission() : nullptr;
    currentMission = mission;
    // Returning here leaves the counter, the queue and the banner untouched, as a switched-off
    // controller needs none of them.
    if (!mission || mission->MissionType != MissionType::LiveEvent) {
        gameObject()->setActive(false);
        return;
    }
    const Tournament* tournament = gd->getSessionTournament();
    // A missing tournament is only logged, and the set-up below goes on.
    if (!tournament || tournament->gameMode == TournamentGameMode::NONE)
        Debug::logError("LiveEventModeController: a live-event mission without a tournament mode; its run has no mode rules");
    centerInfo.InitializeCenterCounter(CanvasTransform.get());
    rewardQueue.clear();
    // The banner has to be ready before update() will take the first reward from the queue.
    if (WaveClearedPanelHandler* banner = waveClearedPanelHandler.get()) banner->SetReady();
}

void LiveEventModeController::start() {
    LiveEventMode* mode = modeObjective();
    // Without a mode nothing is subscribed and _subscribedMode stays empty, so onDestroy() has
    // nothing to remove.
    if (!mode) {
        Debug::logError("LiveEventModeController: the live-event mission's first entry made no live-event mode; "
                        "the run cannot start");
        return;
    }
    if (LiveEventFailScreenController* fail = liveEventFailScreenController.get()) fail->Initialize(mode);
    if (LiveEventSuccessScreenController* success = liveEventSuccessScreenController.get()) success->Initialize();
    if (LevelController* level = LevelController::Instance())
        if (GameObject* hero = level->player.get())
            if (auto* spawner = hero->getComponent<EnemySpawner>()) spawner->setEnabled(false);
    // Sets the run's lowest health to full, 1.0. The end analytics event later reports this value
    // as lowestHp.
    if (GameData* gd = GameData::Instance()) gd->setLowestHealthPercentage(1.0f);
    // The sequence is built around the mode first and started after that, so these two calls must
    // keep their order.
    centerInfo.PrepareStartSequence(mode);
    centerInfo.Start();
    mode->ObjectiveCompletedEvent.add(this, &LiveEventModeController::onModeCompleted);
    mode->ObjectiveFailedEvent.add(this, &LiveEventModeController::onModeFailed);
    // Remembers the very object the handlers were added to, so onDestroy() removes them from it
    // without looking the mode up again through the mission.
    _subscribedMode = mode;
}

void LiveEventModeController::onDestroy() {
    if (LiveEventMode* mode = _subscribedMode.get()) {
        mode->ObjectiveCompletedEvent.remove(this, &LiveEventModeController::onModeCompleted);
        mode->ObjectiveFailedEvent.remove(this, &LiveEventModeController::onModeFailed);
    }
    // Stops a centre text sequence that is still playing, so it does not outlive the controller.
    if (centerInfo.centerInfoSequence) centerInfo.centerInfoSequence->Kill();
    // Clears the cache only when it points at this controller; another one found in the meantime
    // stays cached.
    if (g_instance.get() == this) g_instance = nullptr;
}

void LiveEventModeController::update() {
    WaveClearedPanelHandler* banner = waveClearedPanelHandler.get();
    // At most one reward leaves the queue per frame. While the banner is missing or busy, rewards
    // stay queued in the order they came.
    if (rewardQueue.empty() || !banner || !banner->IsReady()) return;
    // Taken as a copy, because pop_front() destroys the front element and a reference to it would
    // dangle.
    const RewardWithAmount next = rewardQueue.front();
    rewardQueue.pop_front();
    banner->SetReward(next.RewardType, next.Amount, nullptr, false);
    banner->gameObject()->setActive(true);
}

// ---------------------------------------------------------------------------------------------
// The run's end

LiveEventMode* LiveEventModeController::modeObjective() const {
    // Falls back to the mission in GameData while currentMission is empty, for instance when
    // called before awake(). Callers must handle null, which comes back for no mission, an empty
    // objective list, or a first entry that is no live-event mode.
    const Mission* mission = currentMission.get();
    if (!mission) {
        const GameData* gd = GameData::Instance();
        mission = gd ? gd->GetCurrentMission() : nullptr;
    }
    if (!mission || mission->ObjectivesData.empty()) return nullptr;
    return dynamic_cast<LiveEventMode*>(mission->ObjectivesData.front().Objective.get());
}

std::int32_t LiveEventModeController::GetScore() const {
    LiveEventMode* mode = modeObjective();
    return mode ? mode->GetScore() : 0;
}

void LiveEventModeController::onModeCompleted() {
    // Passes false where PlayerDied() passes true: a mode that completed by itself comes with no
    // revive offer.
    if (LiveEventSuccessScreenController* success = liveEventSuccessScreenController.get()) success->ShowSuccessScreen(false);
    else Debug::logError("LiveEventModeController: no success screen to end the run on");
}

void LiveEventModeController::onModeFailed() {
    // The flag is true when the mode itself failed and false when the hero died, which lets the
    // screen tell the two apart.
    if (LiveEventFailScreenController* fail = liveEventFailScreenController.get()) fail->ShowFailScreen(true);
    else Debug::logError("LiveEventModeController: no failure screen to end the run on");
}

void LiveEventModeController::PlayerDied() {
    LiveEventMode* mode = modeObjective();
    LiveEventFailScreenController* fail = liveEventFailScreenController.get();
    LiveEventSuccessScreenController* success = liveEventSuccessScreenController.get();
    // A death in the horde is a failure whatever the score. In the other modes it depends on the
    // score: 0 kills or challenges fail, while 3 lead to the success screen. The null test comes
    // first, so GetScore() is never called without a mode.
    const bool failure = !mode || dynamic_cast<HordeLiveEvent*>(mode) || mode->GetScore() <= 0;
    if (failure) {
        if (fail) fail->ShowFailScreen(false);
        else Debug::logError("LiveEventModeController: no failure screen to end the run on");
    } else if (success) {
        success->ShowSuccessScreen(true);
    } else {
        Debug::logError("LiveEventModeController: no success screen to end the run on");
    }
}

// ---------------------------------------------------------------------------------------------
// HUD

void LiveEventModeController::ShowRewardPopup(RewardType rewardType, std::int32_t rewardAmount) {
    // Only queues the reward; update() shows it once the banner is ready.
    rewardQueue.push_back({rewardType, rewardAmount});
}

tween::SequencePtr LiveEventModeController::ShowCenterText(const std::string& text) {
    // Each text gets a new sequence of its own, and the caller receives the one ShowText()
    // returns.
    return centerInfo.ShowText(text, tween::Sequence::create());
}

void LiveEventModeController::AddObjectToHide(GameObject* object) {
    if (object) ObjectsToHide.emplace_back(object);
}

void LiveEventModeController::SwitchObjectsToHide(bool state) {
    // Entries whose object no longer exists are skipped but stay in the list.
    for (const Ref<GameObject>& object : ObjectsToHide)
        if (GameObject* go = object.get()) go->setActive(state);
}

// ---------------------------------------------------------------------------------------------
// Score rules

bool LiveEventModeController::IsScoreBetter(TournamentGameMode mode, std::int32_t left, std::int32_t right) {
    // Equal scores are not better in the counting modes: 10 against 10 gives false. In the horde
    // 4000 beats 4500, and 4500 beats a best of 0 because right < 1 holds. The switch has no
    // default, so a value outside the enumeration falls through to the log below.
    switch (mode) {
    case TournamentGameMode::KILLING_FEAST:
    case TournamentGameMode::CHALLENGE_RUSH: return left > right;
    case TournamentGameMode::HORDE: return left < right || right < 1;
    case TournamentGameMode::NONE: return false;
    }
    Debug::logError("LiveEventModeController.IsScoreBetter: tournamentGameMode " +
                    std::to_string(static_cast<int>(mode)) + " is no game mode; the score is not better");
    return false;
}

std::string LiveEventModeController::GetProgressRepresentation(TournamentGameMode mode, std::int32_t score) {
    switch (mode) {
    case TournamentGameMode::KILLING_FEAST:
    case TournamentGameMode::CHALLENGE_RUSH: return std::to_string(score);
    case TournamentGameMode::NONE: return "0";
    // The horde's score is a time in hundredths of a second, so 4500 stands for 45 seconds.
    case TournamentGameMode::HORDE: return LiveEventTimer::getTimeStringFromHundredths(score);
    }
    Debug::logError("LiveEventModeController.GetProgressRepresentation: tournamentGameMode " +
                    std::to_string(static_cast<int>(mode)) + " is no game mode; it reads 0");
    return "0";
}

} // namespace hm::game
