/*
 * Runs one attempt to start a mission as a single chain of checks and steps. Each check that fails
 * returns its own outcome before any player data is touched, so an attempt can simply be repeated.
 */
#include "game/progression/maps/MapMissionStart.h"

#include "game/core/CheckInternetConnection.h"
#include "game/core/GameData.h"
#include "game/core/TransitionManager.h"
#include "game/menus/MenuStateManager.h"
#include "game/presentation/AudioManager.h"
#include "game/services/InternetConnectionManager.h"
#include "game/services/SWRVE.h"

namespace hm::game {

MapMissionStart::Outcome MapMissionStart::run(const std::function<void()>& prepareRun, Callback<> retry) {
    TransitionManager* transitions = TransitionManager::Instance();
    if (transitions && transitions->isTransitioning()) return Outcome::Transitioning;
    GameData* gd = GameData::Instance();
    const bool tutorialCompleted = gd && gd->isTutorialCompleted();
    InternetConnectionManager* connection = InternetConnectionManager::Instance();
    // Without a connection manager the player counts as connected.
    const bool connected = !connection || connection->isConnected();
    MenuStateManager* menu = MenuStateManager::Instance();
    if (!connected && tutorialCompleted) {
        CheckInternetConnection* check = menu ? menu->checkInternetConnection.get() : nullptr;
        // If the popup cannot be shown, the start goes ahead. During the tutorial a lost
        // connection does not stop it either.
        if (check && check->showPopup(std::move(retry))) return Outcome::NoConnectionPopup;
    } else if (menu && !menu->CheckQuorErrors()) {
        return Outcome::BackEndError;
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->playSound(SoundIds::SOUND_BUTTONS);
    if (gd) gd->ResetFailureCountInCurrentMission();
    // The popup's session data is set before the move to "Game" is requested.
    if (prepareRun) prepareRun();
    if (transitions) transitions->transitionTo("Game");
    if (gd) gd->setTotalMissionNo();
    SWRVE::SendEvent("mission.playbutton");
    SWRVE::SendUserAttributes(false);
    // Saving comes last so that it follows the failure reset and the mission count.
    if (gd) gd->savePlayerData();
    return Outcome::Started;
}

// The wait uses real time, so a paused or slowed game clock does not hold it up. The function is
// taken by value because the coroutine needs its own copy after the suspension.
Coroutine MapMissionStart::retryAfterDelay(std::function<void()> attempt) {
    co_await waitForSecondsRealtime(kRetryDelaySeconds);
    if (attempt) attempt();
}

} // namespace hm::game
