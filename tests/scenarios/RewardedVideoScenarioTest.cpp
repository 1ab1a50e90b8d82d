// A player wins the first mission and doubles its coins by watching a rewarded video on the
// real results screen: the full-screen "ad" of the ad SDK stand-in plays its seconds of real time
// while the mission stands still, its close button is pressed, and the screen then shows the
// doubled coins. All on a fixed frame clock, through the game's own start-up.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "content/scenes/Scenes.h"
#include "engine/app/SystemInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderSystem.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/backend/QUORManager.h"
#include "game/backend/internal/NativeLibrary.h"
#include "game/core/GameData.h"
#include "game/core/TransitionManager.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/menus/popups/PopupHandlerGDPR.h"
#include "game/mission/LevelController.h"
#include "game/presentation/ResultsScreenHandler.h"
#include "game/services/AdvertisementManager.h"
#include "game/services/FBManager.h"
#include "platform/ads/AdMediationSDK.h"
#include "tests/game/core/FlowTestSupport.h"
#include "tests/scenarios/ScenarioFixture.h"
#include "tests/scenarios/ScenarioSupport.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

using AdSDK = platform::AdMediationSDK;

class RewardedVideoScenario : public scenario::ScenarioFixture {};

TEST_F(RewardedVideoScenario, WinningTheFirstMissionAndWatchingAVideoDoublesItsCoins) {
    ASSERT_NO_FATAL_FAILURE(startFreshIntoFirstMission());
    LevelController* level = LevelController::Instance();
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(runUntil([&] { return level->gameRunning; }, 3));
    AdvertisementManager* ads = AdvertisementManager::Instance();
    ASSERT_NE(ads, nullptr) << "the loading flow switched the ad controller on";
    ASSERT_TRUE(runUntil([&] { return ads->HasRewardedVideo(); }, 10)) << "the stand-in fills a video and the game is online";

    // ---- the mission is won; the results screen offers x2 for a video ----
    // Videos are offered only once the tutorials are behind the player: this is a player who has
    // finished them and plays the first mission again.
    GameData::Instance()->completeTutorialWithoutUltraBossAnimation();
    ConsoleCommandManager::CallConsoleCommand("debugendgame true");
    ResultsScreenHandler* results = level->resultsScreen.get();
    ASSERT_NE(results, nullptr);
    ASSERT_TRUE(runUntil([&] { return results->successScreen && results->successScreen->activeInHierarchy(); }, 8));
    ASSERT_TRUE(runUntil([&] { return results->totalDisplayedCoins() > 0; }, 5));
    const int coins = results->totalDisplayedCoins();
    GameData* gd = GameData::Instance();
    const int balanceBefore = gd->getCoins();
    Button* x2 = results->doubleCoinsButton.get();
    ASSERT_NE(x2, nullptr);
    ASSERT_TRUE(runUntil([&] { return x2->gameObject()->activeInHierarchy() && x2->interactable(); }, 5))
        << "a video is there, so the x2 button is offered";

    // ---- the video: a full-screen ad with its countdown, the mission frozen ----
    x2->click();
    ASSERT_TRUE(AdSDK::isAdShowing());
    EXPECT_EQ(AdSDK::showingKind(), "rewardedVideo");
    EXPECT_EQ(AdSDK::showingPlacement(), "doublecoins");
    EXPECT_EQ(Time::timeScale(), 0.0f) << "the mission stands still while the ad plays";
    const double shownAt = Time::unscaledTimeAsDouble();
    ASSERT_TRUE(runUntil([] { return AdSDK::canClose(); }, 8));
    EXPECT_NEAR(Time::unscaledTimeAsDouble() - shownAt, AdSDK::settings().adSeconds, 0.1) << "its seconds of real time";
    EXPECT_EQ(results->coinsMultipliedCount(), 0) << "nothing is paid before the ad has closed";
    GameObject* close = GameObject::find(AdSDK::kCloseButtonName);
    ASSERT_NE(close, nullptr);
    close->getComponent<Button>()->click();

    // ---- back on the results screen: the doubled coins ----
    ASSERT_TRUE(runUntil([&] { return results->coinsMultipliedCount() == 1; }, 2));
    EXPECT_FALSE(AdSDK::isAdShowing());
    EXPECT_EQ(gd->getCoins(), balanceBefore + coins) << "the video paid the mission's coins once more";
    ASSERT_TRUE(runUntil([&] { return results->totalCoins && results->totalCoins->text() == "+" + std::to_string(2 * coins); }, 5))
        << (results->totalCoins ? results->totalCoins->text() : std::string());
    EXPECT_EQ(AdvertisementManager::NumberOfRewardedVideosShownThisSession, 1);
}

} // namespace
} // namespace hm::game
