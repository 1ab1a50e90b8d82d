// A new player wins the first mission and continues on the real results screen: the mission's
// chest appears, a tap opens it, its cards fall, and Continue leads back to the main menu with the
// cards and the chest's coins in the saved profile. All on a fixed frame clock, through the game's
// own start-up.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "game/menus/tutorials/TutorialHandHandler.h"
#include "game/menus/tutorials/TutorialManager.h"
#include "game/mission/LevelController.h"
#include "game/presentation/ResultsScreenHandler.h"
#include "game/progression/chests/ChestOpeningPanelHandler.h"
#include "engine/app/PlayerPrefs.h"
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

// Drives one long run in which each stage must be reached before the next click is made, so the
// steps cannot be reordered. A console command ends the mission, and the results screen then hands
// over its chest panel. What the panel has dealt is noted before the tap and compared twice: with
// the card views once the result shows, and with the profile text decoded from PlayerPrefs once
// the menu is up. Pointers into the mission scene are not used after that scene is left.
class ChestScenario : public scenario::ScenarioFixture {};

TEST_F(ChestScenario, WinningTheFirstMissionOpensItsChestAndTheMenuFindsEverythingSaved) {
    // A fatal assertion inside a helper only returns from the helper; the macro makes it end this
    // test as well.
    ASSERT_NO_FATAL_FAILURE(startFreshIntoFirstMission());
    LevelController* level = LevelController::Instance();
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(runUntil([&] { return level->gameRunning; }, 3));

    // ---- the mission is won; the details, then continue ----
    ConsoleCommandManager::CallConsoleCommand("debugendgame true");
    ResultsScreenHandler* results = level->resultsScreen.get();
    ASSERT_NE(results, nullptr);
    ASSERT_TRUE(runUntil([&] { return results->successScreen && results->successScreen->activeInHierarchy(); }, 8));
    ASSERT_TRUE(runUntil([&] { return results->totalDisplayedCoins() > 0; }, 5));
    ChestOpeningPanelHandler* chests = results->chestOpeningPanel.get();
    ASSERT_NE(chests, nullptr) << "the mission scene has the chest panel";

    // A player still in the tutorial is pointed at each Continue in turn.
    TutorialManager* tutorial = TutorialManager::Instance();
    ASSERT_NE(tutorial, nullptr);
    TutorialHandHandler* hand = tutorial->TutorialHandHandler.get();
    ASSERT_NE(hand, nullptr);
    ASSERT_NE(hand->handRoot.get(), nullptr);
    // The hand counts as pointing when it is active and its root lies less than one unit from the
    // spot computed for the target, with the hand's own offset added. The computation is repeated
    // on each call, so a target or hand that is still moving is followed until the two meet.
    auto pointsAt = [&](GameObject* target) {
        const Vector3 want = hand->getTargetPosition(target, Vector2(0.35f, 0)) + hand->handOffset;
        return hand->handRoot->activeInHierarchy() && (hand->handRoot->transform()->position() - want).magnitude() < 1.0f;
    };
    ASSERT_TRUE(runUntil([&] { return pointsAt(results->SuccessScreenContinueButton.get()); }, 3))
        << "the hand points at the results screen's Continue";
    // No frame is stepped between this click and the checks below, so hiding the hand and opening
    // the chest panel must both happen within the click itself.
    results->continueButton->click();
    EXPECT_FALSE(hand->gameObject()->activeInHierarchy()) << "continue puts the hand away";
    ASSERT_TRUE(chests->gameObject()->activeInHierarchy()) << "continue opens the mission's chest";
    EXPECT_EQ(SceneManager::getActiveScene().name(), content::kGameScene) << "still in the mission";
    ASSERT_EQ(chests->ChestsConfigs.size(), 1u);
    EXPECT_EQ(chests->ChestsConfigs.front()->name(), "MISSION_CHEST");

    GameData* gd = GameData::Instance();
    // Copies: the panel goes with the mission scene.
    std::vector<std::string> cardIds;
    // The ids are kept as plain strings because they are matched against the saved profile after
    // the scene change.
    for (const Ref<Skill>& card : chests->dealtCards()) cardIds.push_back(card->Id);
    const std::vector<Ref<Skill>> cards = chests->dealtCards();
    const std::vector<int> amounts = chests->dealtAmounts();
    // Guards the front() call below, which is undefined on an empty vector.
    ASSERT_FALSE(cards.empty());
    EXPECT_EQ(cardIds.front(), "CHARACTER_ASSAULT_RIFLE") << "a new player's first card";
    const int chestCoins = chests->totalCoins();
    EXPECT_GT(chestCoins, 0);
    // Read after the panel has opened but before the tap. The equality check in the menu therefore
    // fails if the tap, the dealing or the last Continue changes the balance.
    const int coinsAfterOpening = gd->getCoins();

    // ---- the tap, the opening, the cards ----
    ASSERT_NE(chests->TapToOpen.get(), nullptr);
    ASSERT_TRUE(chests->TapToOpen->activeInHierarchy());
    chests->TapToOpen->getComponent<Button>()->click();
    EXPECT_TRUE(chests->isOpeningChest());
    ASSERT_TRUE(runUntil([&] { return chests->isDealing(); }, 3)) << "the cards follow the chest";
    ASSERT_TRUE(runUntil([&] { return chests->resultShown(); }, 10));
    // Views, cards and amounts are matched by index, so the panel must keep one view per dealt
    // card, in dealing order.
    for (std::size_t i = 0; i < cards.size(); ++i) {
        SkillCardHandler* view = chests->cardViews()[i].get();
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->gameObject()->activeInHierarchy());
        // Compares addresses: the view must show the very skill object that was dealt, not an
        // equal one.
        EXPECT_EQ(view->shownSkill(), cards[i].get());
        EXPECT_EQ(view->amount(), amounts[i]);
    }
    ASSERT_TRUE(chests->ContinueButton->gameObject()->activeInHierarchy());
    EXPECT_TRUE(runUntil([&] { return pointsAt(chests->ContinueButton->gameObject()); }, 2))
        << "then at the chest panel's Continue";
    EXPECT_FALSE(chests->DoubleChestButton->gameObject()->activeInHierarchy()) << "nothing more is offered in the tutorial";

    // ---- continue: the menu, and the saved profile ----
    chests->ContinueButton->click();
    // Both conditions are needed, since the menu can be the active scene while the transition is
    // still running.
    ASSERT_TRUE(runUntil([] { return SceneManager::getActiveScene().name() == content::kMainMenuScene && !transitioning(); },
                         8));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    gd = GameData::Instance();
    EXPECT_EQ(gd->getCoins(), coinsAfterOpening) << "nothing is paid twice on the way out";
    // Decoding the stored text checks what was really written, independently of the values
    // GameData holds in memory.
    const auto saved = GameData::decodeProfileText(PlayerPrefs::getString(GameData::profileKey));
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->coins, gd->getCoins());
    int savedTokens = 0;
    for (std::size_t i = 0; i < cardIds.size(); ++i) {
        int held = 0;
        for (const auto& entry : saved->tokens)
            if (entry.id == cardIds[i]) held = entry.value;
        // A card may be held in either list, and the larger count wins: 2 in tokens and 5 in
        // json_tokens gives 5. A card found in neither stays at 0 and fails the check below if any
        // were dealt.
        if (saved->json_tokens)
            for (const auto& entry : *saved->json_tokens)
                if (entry.id == cardIds[i]) held = std::max(held, static_cast<int>(entry.value));
        // At least, not exactly, because the saved count is a total: 3 held satisfies 2 dealt.
        EXPECT_GE(held, amounts[i]) << cardIds[i];
        savedTokens += held;
    }
    EXPECT_GE(savedTokens, 3);
}

} // namespace
} // namespace hm::game
