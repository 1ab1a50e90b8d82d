// A player who has won the first mission comes back to the menu, presses play on the home screen,
// finds the galaxy map on the first chapter, opens planet 2's details and plays it: the mission
// scene loads with planet 2's run and its seed. Through the game's own start-up on a fixed clock.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/Scenes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/core/GameData.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/menus/popups/PopupHandlerGDPR.h"
#include "game/mission/LevelController.h"
#include "game/objectives/Mission.h"
#include "game/presentation/ResultsScreenHandler.h"
#include "game/progression/campaign/GalaxyCampaign.h"
#include "game/progression/chests/ChestOpeningPanelHandler.h"
#include "game/progression/maps/GalaxyMapPanel.h"
#include "game/progression/maps/PlanetDetailsPopup.h"
#include "tests/scenarios/ScenarioFixture.h"

namespace hm::game {
namespace {

class CampaignMapScenario : public scenario::ScenarioFixture {
protected:
    // Returns null both for an object that does not exist and for one that is hidden, so a wait
    // can poll it while a screen is still being built.
    static GameObject* active(const std::string& name) {
        GameObject* go = GameObject::find(name);
        return go && go->activeInHierarchy() ? go : nullptr;
    }
};

TEST_F(CampaignMapScenario, HomePlayOpensTheGalaxyMapAndPlanetTwoStartsWithItsSeed) {
    // A fatal assertion inside a helper only leaves that helper; the wrapper makes it end this
    // test too, before the code below uses a level that never started.
    ASSERT_NO_FATAL_FAILURE(startFreshIntoFirstMission());
    LevelController* level = LevelController::Instance();
    ASSERT_NE(level, nullptr);
    // The console command that ends the game is sent only once the mission is actually running.
    ASSERT_TRUE(runUntil([&] { return level->gameRunning; }, 3));

    // ---- the first mission is won; back to the menu through its chest ----
    ConsoleCommandManager::CallConsoleCommand("debugendgame true");
    ResultsScreenHandler* results = level->resultsScreen.get();
    ASSERT_NE(results, nullptr);
    ASSERT_TRUE(runUntil([&] { return results->successScreen && results->successScreen->activeInHierarchy(); }, 8));
    // The success screen may be up before its rewards are, so the test waits until the coin
    // display has left zero before it continues to the chest.
    ASSERT_TRUE(runUntil([&] { return results->totalDisplayedCoins() > 0; }, 5));
    ChestOpeningPanelHandler* chests = results->chestOpeningPanel.get();
    ASSERT_NE(chests, nullptr);
    results->continueButton->click();
    chests->TapToOpen->getComponent<Button>()->click();
    // The continue button is pressed only after the chest has shown its result.
    ASSERT_TRUE(runUntil([&] { return chests->resultShown(); }, 12));
    chests->ContinueButton->click();
    // Both conditions are needed: the scene name alone could already match while the transition is
    // still running, when the menu is not yet ready for presses.
    ASSERT_TRUE(runUntil([] { return SceneManager::getActiveScene().name() == content::kMainMenuScene && !transitioning(); },
                         8));
    GameData* gd = GameData::Instance();
    // Completed levels are counted from zero, so 0 stands for planet 1 and not for no progress.
    ASSERT_EQ(gd->getHighestCompletedLevel(), 0) << "planet 1 is won";

    // ---- home: play opens the galaxy map on the first chapter ----
    ASSERT_TRUE(runUntil([] { return active("PlayButton") != nullptr; }, 3));
    active("PlayButton")->getComponent<Button>()->click();
    ASSERT_TRUE(runUntil([] { return active("GalaxyMap") != nullptr; }, 3)) << "the campaign panel is shown";
    GalaxyMapPanel* map = findObjectOfType<GalaxyMapPanel>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->shownChapter(), 1);

    // ---- planet 2, its details, play ----
    ChapterMapUIHandler* centre = map->ChaptersScrollView->map(1);
    ASSERT_NE(centre, nullptr);
    // Planets are looked up by their number counted from 1, the same number the details popup
    // reports below.
    PlanetUIHandler* planet = centre->GetPlanetHandler(2);
    ASSERT_NE(planet, nullptr);
    ASSERT_TRUE(planet->gameObject()->activeInHierarchy());
    EXPECT_TRUE(planet->isMissionAvailable());
    int selected = 0;
    // The handler counts presses into a local by reference. It is added before the click, and the
    // count must be exactly 1, so a doubled subscription inside the map would show up.
    map->ChaptersScrollView->PlanetSelected.add([&selected](Mission*, int) { ++selected; });
    planet->PlanetSelectButton->click();
    EXPECT_EQ(selected, 1) << "one press, one selection";
    PlanetDetailsPopup* popup = map->PlanetDetailsPopup.get();
    // No frame is stepped after the click, so the popup must open within the press itself.
    ASSERT_TRUE(popup->gameObject()->activeInHierarchy()) << "an available planet opens its details";
    EXPECT_EQ(popup->currentMissionNumber(), 2);
    // Kept to compare by address: the popup, and later the session after the scene change, must
    // hold this same mission object and not an equal copy.
    Mission* planetTwo = gd->getCampaign()->getDefinedMission(2);
    EXPECT_EQ(popup->currentMission(), planetTwo);
    popup->startMissionButton->click();
    // Read before any frame passes, so the press itself must begin the transition.
    EXPECT_TRUE(transitioning()) << "play starts the move to the mission";

    ASSERT_TRUE(runUntil([] { return SceneManager::getActiveScene().name() == content::kGameScene && !transitioning(); },
                         8));
    // The instance is fetched again after the scene change instead of trusting the pointer taken
    // in the menu.
    gd = GameData::Instance();
    EXPECT_EQ(gd->getSessionData().mission.get(), planetTwo);
    // The session level is the planet number less one: planet 2 is level 1, and the seed checked
    // next has the same value.
    EXPECT_EQ(gd->getSessionLevel(), 1);
    EXPECT_EQ(gd->getSessionLevelSeed(), 1) << "planet 2's city is built from its level index";
    EXPECT_EQ(gd->LastMissionNumberPlayedThisSession, 2);
    // Only planet 1 has been won, so this run counts as new progress and not as a replay.
    EXPECT_FALSE(gd->getSessionData().isPlayingPreviousCompletedLevel);
    // The first mission's controller went with its scene, so the pointer from the start of the
    // test must be replaced before it is used.
    level = LevelController::Instance();
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(runUntil([&] { return level->gameRunning; }, 5)) << "the mission runs";
}

} // namespace
} // namespace hm::game
