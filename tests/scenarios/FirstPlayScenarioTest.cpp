// A new player's first play through the real screens: a fresh install goes into the first
// mission; each of the first three missions is played to its win by the test-side player (with the
// lessons they hold) and its end screens are tapped through to the menu, where the menu's walk of
// that visit is followed with taps on what it lifts: the character upgrade and the second planet,
// the gear upgrade and the third planet, then the shop's free chest and the notifications question.
// Every press is a scripted touch.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/scenes/Scenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/ScriptedInput.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/core/GameData.h"
#include "game/menus/MenuStateManager.h"
#include "game/menus/popups/PopupHandler.h"
#include "game/menus/tutorials/TutorialAbilityUpgrade.h"
#include "game/menus/tutorials/TutorialDailyReward.h"
#include "game/menus/tutorials/TutorialGearUpgrade.h"
#include "game/menus/tutorials/TutorialManager.h"
#include "game/mission/LevelController.h"
#include "game/objectives/Mission.h"
#include "game/presentation/ResultsScreenHandler.h"
#include "game/progression/chests/ChestOpeningPanelHandler.h"
#include "game/progression/maps/PlanetUIHandler.h"
#include "tests/scenarios/CampaignPlayer.h"
#include "tests/support/SentEvents.h"

namespace hm::game::scenario {
namespace {

class FirstPlay : public CampaignPlayerFixture {
protected:
    static std::string activeScene() { return SceneManager::getActiveScene().name(); }

    // A touch on the middle of a control once it stands still (a screen that springs in carries
    // its buttons along: a finger put down on one lifts off beside it), then the wait for a menu
    // button's delayed click.
    void touch(GameObject* control) {
        ASSERT_NE(control, nullptr);
        ASSERT_TRUE(control->activeInHierarchy()) << control->name() << " is on the screen";
        Vector3 last = control->transform()->position();
        int still = 0;
        runUntil([&] {
            const Vector3 now = control->transform()->position();
            still = Vector3::distance(now, last) < 0.5f ? still + 1 : 0;
            last = now;
            return still >= 3;
        }, 3);
        const Vector3 at = control->transform()->position();
        ScriptedInput::tap(Vector2(at.x, at.y), 7);
        frame();
        frame();
        runUntil([] { return false; }, 0.3f);
    }
    // Frames until `done` holds, for at most `seconds` of wall-clock time: what the embedded back
    // end settles comes once a second of real time, however fast the frames run.
    bool runUntilReal(const std::function<bool()>& done, int seconds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            frame();
        }
        return true;
    }
    static bool lifted(GameObject* element) {
        TutorialManager* overlay = TutorialManager::Instance();
        if (!overlay || !element) return false;
        const auto l = overlay->highlightedElements();
        return std::find(l.begin(), l.end(), element) != l.end();
    }
    // Touches the control once the walk has lifted it.
    void touchLifted(GameObject* control, float wait = 3) {
        ASSERT_TRUE(runUntil([&] { return lifted(control); }, wait)) << (control ? control->name() : "?") << " lifted";
        touch(control);
    }

    // The running mission played to its win, then its end screens tapped through to the menu.
    void winAndGoToMenu() {
        ASSERT_TRUE(runUntil([] {
            LevelController* l = LevelController::Instance();
            return l && l->gameRunning && !transitioning();
        }, 10));
        const RunResult run = play(600.0f);
        ASSERT_TRUE(run.ended) << "no end screen within 600 s of play";
        ASSERT_TRUE(run.won) << "the player wins the first missions";
        LevelController* level = LevelController::Instance();
        ResultsScreenHandler* results = level->resultsScreen.get();
        if (results->victoryPanel->activeInHierarchy()) touch(results->victoryPanel.get());
        ASSERT_TRUE(runUntil([&] { return results->successScreen->activeInHierarchy(); }, 3));
        ASSERT_TRUE(runUntil([&] { return results->continueButton->gameObject()->activeInHierarchy() &&
                                          results->continueButton->interactable(); }, 5));
        touch(results->continueButton->gameObject());
        EXPECT_FALSE(results->gameObject()->activeSelf()) << "the continue took the touch";
        if (ChestOpeningPanelHandler* chest = results->chestOpeningPanel.get(); chest && chest->gameObject()->activeInHierarchy()) {
            ASSERT_TRUE(runUntil([&] { return chest->TapToOpen->activeInHierarchy(); }, 3));
            touch(chest->TapToOpen.get());
            ASSERT_TRUE(runUntil([&] { return chest->resultShown() && chest->ContinueButton->gameObject()->activeInHierarchy(); }, 15));
            touch(chest->ContinueButton->gameObject());
        }
        ASSERT_TRUE(runUntilReal([] { return activeScene() == content::kMainMenuScene && !transitioning(); }, 30));
        runUntil([] { return false; }, 0.5f);
    }

    // From the map's planet to the mission scene, through the lifted play button.
    template <class Walk>
    void planetAndPlay(Walk* walk, int planetNumber) {
        PlanetUIHandler* planet = nullptr;
        ASSERT_TRUE(runUntil([&] {
            planet = walk->ChaptersScroll ? walk->ChaptersScroll->map(1)->GetPlanetHandler(planetNumber) : nullptr;
            return planet && lifted(planet->gameObject());
        }, 5)) << "planet " << planetNumber << " lifted";
        touch(planet->PlanetSelectButton->gameObject());
        ASSERT_NO_FATAL_FAILURE(touchLifted(walk->PlayButton.get()));
        ASSERT_TRUE(runUntil([] { return activeScene() == content::kGameScene && !transitioning(); }, 10));
    }
};

TEST_F(FirstPlay, TheFirstThreeMissionsAndTheMenuWalksBetweenThemCompleteTheTutorial) {
#if defined(__SANITIZE_ADDRESS__)
    // Three whole missions with the menus between them take a quarter of an hour under the
    // sanitisers, longer than the rest of the suite; the optimised test build (CI runs it as well)
    // plays them in half a minute. HM_SANITISED_LONG_RUNS=1 runs it here anyway.
    if (!std::getenv("HM_SANITISED_LONG_RUNS")) GTEST_SKIP() << "a long run: played in the optimised test build";
#endif
    ASSERT_NO_FATAL_FAILURE(startFreshIntoFirstMission());
    GameData* gd = GameData::Instance();

    // ---- mission 1, then the character upgrade and the second planet ----
    ASSERT_NO_FATAL_FAILURE(winAndGoToMenu());
    EXPECT_TRUE(gd->tutorialFirstGameplayCompleted());
    auto* ability = findObjectOfType<TutorialAbilityUpgrade>(true);
    ASSERT_TRUE(ability && ability->gameObject()->activeSelf()) << "the first visit starts the upgrade walk";
    ASSERT_NO_FATAL_FAILURE(touchLifted(ability->SkillsSectionButton.get()));
    ASSERT_NO_FATAL_FAILURE(touchLifted(ability->AbilityUpgradeButton.get()));
    EXPECT_EQ(gd->getSkillLevel(ability->UpgradedSkill->Id), 1);
    ASSERT_NO_FATAL_FAILURE(touchLifted(ability->PlaySectionButton.get()));
    ASSERT_NO_FATAL_FAILURE(planetAndPlay(ability, 2));
    ASSERT_NE(gd->GetCurrentMission(), nullptr);
    EXPECT_EQ(gd->GetCurrentMission(), gd->getCampaign()->planetList().at(1)) << "the second planet's mission";

    // ---- mission 2, then the gear upgrade and the third planet ----
    ASSERT_NO_FATAL_FAILURE(winAndGoToMenu());
    EXPECT_TRUE(gd->tutorialAbilityUpgradeCompleted());
    auto* gear = findObjectOfType<TutorialGearUpgrade>(true);
    ASSERT_TRUE(gear && gear->gameObject()->activeSelf());
    ASSERT_NO_FATAL_FAILURE(touchLifted(gear->GearSectionButton.get()));
    ASSERT_NO_FATAL_FAILURE(touchLifted(gear->GearPanelHandler->GetSkillButton(gear->UpgradedSkill.get())));
    ASSERT_NO_FATAL_FAILURE(touchLifted(gear->GearUpgradeButton.get()));
    EXPECT_EQ(gd->getSkillLevel(gear->UpgradedSkill->Id), 1);
    ASSERT_NO_FATAL_FAILURE(touchLifted(gear->PlaySectionButton.get()));
    ASSERT_NO_FATAL_FAILURE(planetAndPlay(gear, 3));
    EXPECT_EQ(gd->GetCurrentMission(), gd->getCampaign()->planetList().at(2));

    // ---- mission 3, then the shop's free chest ----
    ASSERT_NO_FATAL_FAILURE(winAndGoToMenu());
    EXPECT_TRUE(gd->tutorialGearUpgradeCompleted());
    EXPECT_TRUE(gd->tutorialMedkitGameplayCompleted());
    EXPECT_FALSE(gd->isTutorialCompleted());
    auto* daily = findObjectOfType<TutorialDailyReward>(true);
    ASSERT_TRUE(daily && daily->gameObject()->activeSelf());
    ASSERT_NO_FATAL_FAILURE(touchLifted(daily->StoreNavigationButton.get()));
    ASSERT_NO_FATAL_FAILURE(touchLifted(daily->FreeChestButton.get()));
    ASSERT_NO_FATAL_FAILURE(touchLifted(daily->TapToOpenButton.get()));
    ASSERT_NO_FATAL_FAILURE(touchLifted(daily->ContinueButton.get(), 15));
    MenuStateManager* menu = MenuStateManager::Instance();
    PopupHandler* dialog = menu->PopupScreen.get();
    ASSERT_TRUE(runUntil([&] { return gd->isTutorialCompleted() && dialog->IsOpened(); }, 1));
    touch(dialog->OkButton->gameObject());
    EXPECT_TRUE(gd->allowedNotifications()) << "the player said yes";

    // ---- the main menu, the tutorial done, the popup queue allowed ----
    EXPECT_EQ(activeScene(), content::kMainMenuScene);
    EXPECT_TRUE(gd->isTutorialCompleted());
    EXPECT_TRUE(menu->canShowPopups());
    EXPECT_FALSE(TutorialManager::Instance()->BackgroundFade->gameObject()->activeSelf());
    EXPECT_TRUE(TutorialManager::Instance()->highlightedElements().empty());
    EXPECT_EQ(test::sentEvents("tutorial.finish").size(), 1u);
    for (const char* event : {"tutorial.characterPlay", "tutorial.secondMissionStart", "tutorial.gearPlay",
                              "tutorial.thirdMissionStart", "tutorial.openRewardChest"})
        EXPECT_EQ(test::sentEvents(event).size(), 1u) << event;
}

} // namespace
} // namespace hm::game::scenario
