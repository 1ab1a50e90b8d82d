// The hunter-points popup and button of the main menu.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/SpriteAtlas.h"
#include "game/menus/popups/HunterPointRewardIcon.h"
#include "game/menus/popups/HunterPointsPopup.h"
#include "game/menus/popups/HunterPopupButton.h"
#include "game/progression/TokenCurrencyChest.h"
#include "game/progression/chests/ChestOpeningPanelHandler.h"
#include "tests/game/menus/MainMenuStage.h"
#include "tests/support/SentEvents.h"

namespace hm::game {
namespace {

using test::flow::textOf;
using test_menu::MainMenuStage;

// Puts hand-written goals and rewards into the real menu's hunter-points popup and button, then
// compares what they show and pay with the player's points. A goal's pointsNeeded adds to the
// goals before it, so the numbers on screen are running totals. Claiming pays the rewards, moves
// the goal index on and, for chests and cards, opens the chest panel before the popup refreshes.
// This helper and the next make the reward data, and build() hands it over.
HunterPointsReward reward(HunterPointsRewardType type, int quantity, TokenCurrencyChest* chest = nullptr,
                          RarityIds rarity = RarityIds::COMMON) {
    HunterPointsReward r;
    r.type = type;
    r.quantity = quantity;
    r.chest = chest;
    r.rarity = rarity;
    return r;
}

TokenCurrencyChest* chestNamed(const std::string& name) {
    return Resources::load<TokenCurrencyChest>("Config/TokenCurrencyChests/" + name);
}

// build() makes the menu with the player's data already in place and then swaps in the test's own
// settings, so it has to come first in a test. The fixture owns those settings, which keeps them
// alive while the popup and button refer to them.
class HunterPoints : public MainMenuStage {
protected:
    // Goals of 100 and 200 points; the player's points and goal index as given.
    void build(int points, int goalIndex, std::vector<HunterPointsEntry> goals = {}) {
        // No goals given means the standard pair, reached at 100 and at 100 + 200 = 300 points in
        // all.
        if (goals.empty()) {
            HunterPointsEntry first;
            first.pointsNeeded = 100;
            first.rewards = {reward(HunterPointsRewardType::Gems, 10)};
            HunterPointsEntry second;
            second.pointsNeeded = 200;
            second.rewards = {reward(HunterPointsRewardType::Coins, 300)};
            goals = {first, second};
        }
        settings = std::make_unique<HunterPointsSettings>();
        settings->rewards = std::move(goals);
        settings->commonCardChest = chestNamed("COMMON_CHEST");
        settings->rareCardChest = chestNamed("RARE_CHEST");
        settings->epicCardChest = chestNamed("EPIC_CHEST");
        settings->galacticCardChest = chestNamed("GALACTIC_CHEST");
        MainMenuStage::build([points, goalIndex](PlayerData& p) {
            allTutorialsDone(p);
            p.hunterPoints = points;
            p.currentHunterGoalIndex = goalIndex;
        });
        popup = menu->HunterPointsPopup.get();
        ASSERT_NE(popup, nullptr);
        // The menu was built with its own settings, so the button is redrawn by hand after the
        // swap. The popup gets no such call, because the tests open it with ShowHunterPopup
        // afterwards.
        popup->hunterPointsSettings = settings.get();
        button = findObjectOfType<HunterPopupButton>();
        ASSERT_NE(button, nullptr);
        button->hunterPointsSettings = settings.get();
        button->UpdateView();
        chests = popup->chestOpeningPanelHandler.get();
    }

    std::vector<HunterPointRewardIcon*> icons() const {
        std::vector<HunterPointRewardIcon*> out;
        Transform* container = popup->rewardContainer.get();
        for (int i = 0; i < container->childCount(); ++i) {
            GameObject* child = container->getChild(i)->gameObject();
            // Inactive children of the container are left out, so the count is of the rewards a
            // player would see.
            if (child->activeSelf()) out.push_back(child->getComponent<HunterPointRewardIcon>());
        }
        return out;
    }
    // An icon holds one child for each kind of reward and shows one by activating it. The name of
    // the first active child is the answer, or an empty string if none is on.
    static std::string shownIcon(HunterPointRewardIcon* icon) {
        for (int i = 0; i < icon->icons->childCount(); ++i)
            if (icon->icons->getChild(i)->gameObject()->activeSelf()) return icon->icons->getChild(i)->gameObject()->name();
        return "";
    }
    bool claimShown() const { return popup->rewardClaimButton->activeSelf(); }
    bool sliderShown() const { return popup->rewardProgressSlider->gameObject()->activeSelf(); }

    std::unique_ptr<HunterPointsSettings> settings;
    HunterPointsPopup* popup = nullptr;
    HunterPopupButton* button = nullptr;
    ChestOpeningPanelHandler* chests = nullptr;
};

TEST_F(HunterPoints, AGoalInProgressShowsItsShareAndTheCumulativePoints) {
    build(150, 1);
    menu->ShowHunterPopup();
    ASSERT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_EQ(popup->currentState, HunterPointsPopup::VisualState::InProgress);
    // Goal index 1 starts where the first goal ended, at 100, and ends at 300. The bar shows the
    // share within the goal, (150 - 100) / 200 = 0.25, while the text shows the totals, 150/300.
    EXPECT_EQ(popup->currentGoalPoints, 300);
    ASSERT_TRUE(sliderShown());
    EXPECT_FLOAT_EQ(popup->rewardProgressSlider->value(), 0.25f);
    EXPECT_EQ(textOf(popup->rewardProgressText), "150/300");
    EXPECT_FALSE(claimShown());
    const auto shown = icons();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shownIcon(shown[0]), "Coins");
    EXPECT_EQ(textOf(shown[0]->text), "300");
    EXPECT_FALSE(shown[0]->highlight->gameObject()->activeSelf());

    // The button works out the same share and totals as the popup.
    EXPECT_FLOAT_EQ(button->progressBar->value(), 0.25f);
    EXPECT_EQ(textOf(button->progressText), "150/300");
    EXPECT_FALSE(button->claimAnimation->gameObject()->activeSelf());
    EXPECT_FALSE(button->isPulsing());
}

TEST_F(HunterPoints, AReachedGoalIsClaimedOnceAndTheLastGoalThenRepeats) {
    // 300 points meet the second goal's running total of 300 exactly, and that is enough to claim.
    build(300, 1);
    EXPECT_TRUE(button->claimAnimation->gameObject()->activeSelf());
    EXPECT_TRUE(button->isPulsing());
    menu->ShowHunterPopup();
    EXPECT_EQ(popup->currentState, HunterPointsPopup::VisualState::ClaimReward);
    EXPECT_TRUE(claimShown());
    EXPECT_FALSE(sliderShown());
    ASSERT_EQ(icons().size(), 1u);
    EXPECT_TRUE(icons()[0]->highlight->gameObject()->activeSelf());
    GameData* gd = GameData::Instance();
    // The starting balance is read here, so the reward is checked as a difference of 300.
    const int coins = gd->getCoins();

    popup->OnClaimRewards();
    EXPECT_EQ(gd->getCoins(), coins + 300);
    // Index 2 lies past the end of the two-goal list. From there the last goal repeats: the next
    // total is 300 + 200 = 500 and the share starts over at (300 - 300) / 200 = 0.
    EXPECT_EQ(gd->GetCurrentHunterGoalIndex(), 2);
    EXPECT_TRUE(gd->isSavePending()) << "the claim is saved";
    const auto given = test::sentPayloads("economy.currencyGiven");
    ASSERT_EQ(given.size(), 1u);
    EXPECT_EQ(test::field(given[0], "source"), "HunterPopup");
    EXPECT_EQ(popup->currentState, HunterPointsPopup::VisualState::InProgress);
    EXPECT_EQ(popup->currentGoalPoints, 500) << "the last goal again, 200 further";
    EXPECT_EQ(textOf(popup->rewardProgressText), "300/500");
    EXPECT_FLOAT_EQ(popup->rewardProgressSlider->value(), 0.0f);
    EXPECT_EQ(textOf(button->progressText), "300/500") << "the button follows the goal change";
    EXPECT_FALSE(button->isPulsing());

    // A second claim finds the popup in progress and pays nothing, so calling it twice cannot give
    // the reward twice.
    popup->OnClaimRewards();
    EXPECT_EQ(gd->getCoins(), coins + 300) << "nothing to claim in progress";
}

TEST_F(HunterPoints, TwoChestsOpenBothBeforeThePopupRefreshes) {
    HunterPointsEntry goal;
    goal.pointsNeeded = 100;
    // A quantity of 1 is the case in which the icon hides its number.
    goal.rewards = {reward(HunterPointsRewardType::Chest, 1, chestNamed("RARE_CHEST")),
                    reward(HunterPointsRewardType::Chest, 1, chestNamed("EPIC_CHEST"))};
    build(100, 0, {goal});
    menu->ShowHunterPopup();
    for (HunterPointRewardIcon* icon : icons()) {
        EXPECT_EQ(shownIcon(icon), "Chest");
        EXPECT_FALSE(icon->text->gameObject()->activeSelf()) << "a single chest has no number";
    }
    popup->OnClaimRewards();
    ASSERT_TRUE(chests->gameObject()->activeSelf());
    ASSERT_EQ(chests->ChestsConfigs.size(), 2u);
    // The panel receives the chests in the order of the goal's rewards.
    EXPECT_EQ(chests->ChestsConfigs[0]->name(), "RARE_CHEST");
    EXPECT_EQ(chests->ChestsConfigs[1]->name(), "EPIC_CHEST");
    EXPECT_EQ(popup->currentState, HunterPointsPopup::VisualState::ClaimReward) << "not refreshed yet";
    // Closing the panel on the first chest must bring it up again for the second, and the popup
    // keeps its claim state until that one is closed too.
    chests->ClosePanel();
    stepFrames(2);
    EXPECT_EQ(popup->currentState, HunterPointsPopup::VisualState::ClaimReward) << "one chest still to open";
    ASSERT_TRUE(chests->gameObject()->activeSelf());
    chests->ClosePanel();
    stepFrames(2);
    EXPECT_EQ(popup->currentState, HunterPointsPopup::VisualState::InProgress);
    // With a single goal in the list the same one repeats, so the next total is 100 + 100 = 200.
    EXPECT_EQ(popup->currentGoalPoints, 200);
}

TEST_F(HunterPoints, ACardRewardOpensACopyOfTheRaritysChestAndLeavesTheSharedOneAlone) {
    HunterPointsEntry goal;
    goal.pointsNeeded = 100;
    goal.rewards = {reward(HunterPointsRewardType::Card, 7, nullptr, RarityIds::EPIC),
                    reward(HunterPointsRewardType::Card, 3, nullptr, static_cast<RarityIds>(9))};
    build(100, 0, {goal});
    TokenCurrencyChest* shared = chestNamed("EPIC_CHEST");
    ASSERT_NE(shared, nullptr);
    ASSERT_FALSE(shared->RewardsScalling.empty());
    // A copy of the rows, not a reference, so a change made to the shared chest during the claim
    // would show up in the later comparison.
    const auto rowsBefore = shared->RewardsScalling;
    menu->ShowHunterPopup();
    const auto shown = icons();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shownIcon(shown[0]), "Card");
    // The card icon has a child for each rarity, and the one named after the reward's rarity has
    // to be the single one switched on.
    Transform* cards = shown[0]->icons->find("Card");
    for (int i = 0; i < cards->childCount(); ++i)
        EXPECT_EQ(cards->getChild(i)->gameObject()->activeSelf(), cards->getChild(i)->gameObject()->name() == "EPIC");

    popup->OnClaimRewards();
    EXPECT_EQ(shared->RewardsScalling, rowsBefore);
    ASSERT_EQ(chests->ChestsConfigs.size(), 1u) << "the unknown rarity is skipped";
    TokenCurrencyChest* opened = chests->ChestsConfigs[0].get();
    ASSERT_NE(opened, nullptr);
    // Name and rarity match the shared chest, yet it must be another object, because the amount of
    // 7 is written into its rows. Writing that into the shared chest would change it for its other
    // users.
    EXPECT_NE(opened, shared);
    EXPECT_EQ(opened->name(), "EPIC_CHEST");
    // The reward's quantity replaces the amount in each row, so the result does not depend on
    // which row the chest picks.
    for (const ChestRewardScalling& row : opened->RewardsScalling) EXPECT_EQ(row.DisplayedCardsAmount, 7);
    // The goal counts as claimed even though one of its two rewards was skipped.
    EXPECT_EQ(GameData::Instance()->GetCurrentHunterGoalIndex(), 1);
}

// The first reward has a quantity but no chest to show, so its icon is hidden and the gems beside
// it still appear. With 0 points nothing can be claimed; this is about display alone.
TEST_F(HunterPoints, AChestRewardWithoutAChestHidesItsIcon) {
    HunterPointsEntry goal;
    goal.pointsNeeded = 100;
    goal.rewards = {reward(HunterPointsRewardType::Chest, 2), reward(HunterPointsRewardType::Gems, 5)};
    build(0, 0, {goal});
    menu->ShowHunterPopup();
    ASSERT_EQ(icons().size(), 1u);
    EXPECT_EQ(shownIcon(icons()[0]), "Gems");
}

} // namespace
} // namespace hm::game
