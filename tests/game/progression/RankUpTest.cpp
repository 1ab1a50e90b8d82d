// The rank sectors, the reward of each reached rank and the rank-up panel that grants them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "tests/game/progression/RanksTestSupport.h"

namespace hm::game::test {
namespace {

// A sector of 10 ranks advances by 9, because its last rank is also the first of the next. The
// index is (level - 1) / 9 and the first rank is index * 9 + 1: level 18 gives index 1 and ranks
// 10 to 19, and level 19 gives index 2 and ranks 19 to 28. Level 0 and level 901, whose index
// would be 100, fall outside and give all zeros.
TEST(RankSectors, SectorsOfTenShareTheirLastRankWithTheNext) {
    struct Case {
        int level;
        RankMatchedSector sector;
    };
    const Case cases[] = {
        {1, {0, 1, 10}},  {9, {0, 1, 10}},  {10, {1, 10, 19}}, {18, {1, 10, 19}},
        {19, {2, 19, 28}}, {28, {3, 28, 37}}, {0, {0, 0, 0}},    {100 * 9 + 1, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const RankMatchedSector s = RankUpPanelHandler::MatchSector(c.level, 10);
        EXPECT_EQ(s, c.sector) << "level " << c.level << " gave {" << s.index << ", " << s.min << ", " << s.max << "}";
    }
}

// The entry starts over with each sector instead of running on. Ranks 20 and 21 give 0 and 1 just
// as 11 and 12 do, and 27, in the sector that begins at 19, gives (27 - 19 - 1) mod 5 = 2. Ranks
// 19 and 28 open a sector and give 0.
TEST(RankSectors, RanksAboveTheMainListCycleTheEndlessList) {
    // Ranks 11, 12, 19, 20, 21 with a main list of 10 and an endless list of 5.
    const std::vector<std::pair<int, int>> cases = {{11, 0}, {12, 1}, {19, 0}, {20, 0}, {21, 1}, {27, 2}, {28, 0}};
    for (const auto& [rank, entry] : cases) EXPECT_EQ(RankUpPanelHandler::endlessIndexOfReachedRank(rank, 10, 5), entry) << rank;
}

TEST(RankSectors, TheHeapIsTheLastStepTheAmountReaches) {
    const std::vector<int> steps = {100, 1000, 3000};
    // A step counts as reached when the amount equals it, so 999 stays on heap 0 and 1000 moves to
    // heap 1. Amounts under the first step still use heap 0, and those past the last step stay on
    // the last heap.
    const std::vector<std::pair<int, int>> cases = {{50, 0}, {100, 0}, {999, 0}, {1000, 1}, {2999, 1}, {3000, 2}, {9000, 2}};
    for (const auto& [amount, heap] : cases) EXPECT_EQ(RankUpPanelHandler::heapIndex(steps, amount), heap) << amount;
}

// The panel tests share one order: startRanks, then makeRankUp, which builds the panel switched
// off, then pending to set the level and the claimed rank, then switching the panel on. The panel
// begins its work at that last step, so the state has to be ready before it.
class RankUp : public RanksFixture {};

TEST_F(RankUp, TheShippedListsGiveEveryReachableRankAReward) {
    startRanks();
    DrovanLevels* main = gd->getDrovanLevels();
    DrovanLevels* endless = gd->getDrovanLevelsInfinite();
    ASSERT_GE(main->count(), 10);
    ASSERT_GE(endless->count(), 1);
    // Starts at 2 because the player already holds rank 1, and runs three lengths of the endless
    // list past the main one so that the wrap-around is covered.
    for (int rank = 2; rank <= main->count() + 3 * endless->count(); ++rank)
        EXPECT_NE(RankUpPanelHandler::rewardOfReachedRank(rank), nullptr) << "rank " << rank;
    // Rank numbers count from 1 and the lists from 0, so the rank equal to the main list's length
    // takes its last entry and the next rank takes the first endless entry.
    EXPECT_EQ(RankUpPanelHandler::rewardOfReachedRank(main->count()), main->Levels.back().Reward.get());
    EXPECT_EQ(RankUpPanelHandler::rewardOfReachedRank(main->count() + 1), endless->Levels[0].Reward.get());
    EXPECT_TRUE(dynamic_cast<PlayerRewardUnlockEvents*>(RankUpPanelHandler::rewardOfReachedRank(7)))
        << "the live events open at rank 7";
}

TEST_F(RankUp, ThreePendingRanksTakeOneContinueEachAndTheChestCountsAfterItsPanel) {
    startRanks();
    makeRankUp();
    // Ranks 2 (coins), 3 (the minefield) and 4 (a chest) are waiting.
    pending(4, 1);
    const int coins = gd->getCoins();
    rankUp->gameObject()->setActive(true);

    ASSERT_TRUE(waitForContinue());
    EXPECT_EQ(rankUp->shownRank(), 2);
    gd->executeAndroidBackButtonAction();  // the back key is Continue once it shows
    EXPECT_EQ(claimed(), 2);
    EXPECT_EQ(gd->getCoins(), coins + 500);

    ASSERT_TRUE(waitForContinue());
    EXPECT_EQ(rankUp->shownRank(), 3);
    rankUp->ContinueButtonClicked();
    EXPECT_EQ(claimed(), 3);
    EXPECT_FALSE(skill("MINEFIELD")->IsLocked());

    ASSERT_TRUE(waitForContinue());
    EXPECT_EQ(rankUp->shownRank(), 4);
    rankUp->ContinueButtonClicked();
    ASSERT_TRUE(panel->gameObject()->activeSelf()) << "the chest opens in the chest panel";
    EXPECT_EQ(claimed(), 3) << "a chest counts only after its panel";
    // Both inputs are tried while the chest is open, since either could otherwise claim rank 4
    // before the chest has been opened.
    rankUp->ContinueButtonClicked();
    gd->executeAndroidBackButtonAction();
    EXPECT_EQ(claimed(), 3) << "neither Continue nor the back key act while the chest is open";

    continueChest();
    EXPECT_EQ(claimed(), 4);
    // The claimed rank has caught up with the player level, which is what ends the sequence: the
    // panel closes and gives up the back key.
    EXPECT_EQ(claimed(), gd->getPlayerLevel());
    EXPECT_FALSE(rankUp->gameObject()->activeSelf());
    EXPECT_FALSE(static_cast<bool>(gd->getAndroidBackButton())) << "the back-key action is cleared";
}

TEST_F(RankUp, BeforeTheTutorialEndsThePanelClosesAtOnce) {
    startRanks();
    makeRankUp();
    pending(3, 1);
    // Set before the panel is switched on, because the panel decides at that moment. The waiting
    // ranks stay unclaimed.
    profile().tutorialGearUpgradeCompleted = false;
    rankUp->gameObject()->setActive(true);
    EXPECT_FALSE(rankUp->gameObject()->activeSelf());
    EXPECT_EQ(claimed(), 1);
}

TEST_F(RankUp, TheBackKeyDuringTheAnimationChangesNothing) {
    startRanks();
    makeRankUp();
    pending(2, 1);
    const int coins = gd->getCoins();
    rankUp->gameObject()->setActive(true);
    // Five frames are enough to be inside the animation but too few for Continue to be offered,
    // which the next line confirms.
    stepFrames(5);
    ASSERT_FALSE(rankUp->continueOffered());
    gd->executeAndroidBackButtonAction();
    rankUp->ContinueButtonClicked();
    EXPECT_EQ(claimed(), 1);
    EXPECT_EQ(gd->getCoins(), coins);
    ASSERT_TRUE(waitForContinue());
    EXPECT_EQ(rankUp->shownRank(), 2) << "the same rank, not skipped";
    rankUp->ContinueButtonClicked();
    // A second click straight after the first must not grant the reward again, so the coins rise
    // by 500 and not by 1000.
    rankUp->ContinueButtonClicked();
    EXPECT_EQ(claimed(), 2);
    EXPECT_EQ(gd->getCoins(), coins + 500) << "granted once";
}

TEST_F(RankUp, ASkillBoughtEarlyGrantsItsAlternateEvenAChest) {
    startRanks();
    auto chest = std::make_shared<PlayerRewardChest>();
    chest->Chest = Resources::load<TokenCurrencyChest>("Config/TokenCurrencyChests/COMMON_CHEST");
    ASSERT_TRUE(chest->Chest);
    auto reward = std::make_shared<PlayerRewardSkill>();
    reward->Skill = skill("MINEFIELD");
    reward->AlternateReward = chest;
    // Index 1 is rank 2. Going through mainLevels saves the shared list first, so TearDown can
    // restore it.
    mainLevels()[1].Reward = reward;
    gd->AddBoughtSkillId("MINEFIELD");
    // The skill is entered in both lists, as bought and as bought before its unlock, and the
    // assertion below confirms that this makes the reward switch to its alternate.
    gd->AddBoughtBeforeUnlockSkillId("MINEFIELD");
    ASSERT_TRUE(reward->shouldShowAlternateReward());
    makeRankUp();
    pending(2, 1);
    rankUp->gameObject()->setActive(true);
    ASSERT_TRUE(waitForContinue());
    rankUp->ContinueButtonClicked();
    ASSERT_TRUE(panel->gameObject()->activeSelf()) << "the alternate chest is opened, not dropped";
    EXPECT_EQ(claimed(), 1);
    continueChest();
    EXPECT_EQ(claimed(), 2);
    EXPECT_FALSE(rankUp->gameObject()->activeSelf());
}

TEST_F(RankUp, ASkillBoughtEarlyShowsAndGrantsItsAlternateGems) {
    startRanks();
    auto gems = std::make_shared<PlayerRewardHC>();
    gems->HCAmount = 30;
    auto reward = std::make_shared<PlayerRewardSkill>();
    reward->Skill = skill("MINEFIELD");
    reward->AlternateReward = gems;
    mainLevels()[1].Reward = reward;
    gd->AddBoughtSkillId("MINEFIELD");
    gd->AddBoughtBeforeUnlockSkillId("MINEFIELD");
    // The reward's name and icon already come from the alternate, so the player is shown 30 gems
    // and not the skill they own.
    EXPECT_EQ(reward->GetName(), "30");
    EXPECT_EQ(reward->GetTextSuffixIcon(), PlayerRewardHC::kGemSprite);
    makeRankUp();
    pending(2, 1);
    const int before = gd->getGems();
    // Counted after the skill was added above, so an unchanged size means that claiming the rank
    // added no second entry.
    const auto bought = gd->GetBoughtSkillsIds().size();
    rankUp->gameObject()->setActive(true);
    ASSERT_TRUE(waitForContinue());
    rankUp->ContinueButtonClicked();
    EXPECT_EQ(gd->getGems(), before + 30);
    EXPECT_EQ(gd->GetBoughtSkillsIds().size(), bought) << "the skill is not added again";
    EXPECT_EQ(claimed(), 2);
}

TEST_F(RankUp, ARankWithoutARewardIsClaimedAndTheNextOneShown) {
    startRanks();
    // Without a reward there is nothing to show, so rank 2 is claimed without a click. By the time
    // Continue appears the claimed rank is already 2 and the panel shows rank 3.
    mainLevels()[1].Reward = nullptr;
    makeRankUp();
    pending(3, 1);
    rankUp->gameObject()->setActive(true);
    ASSERT_TRUE(waitForContinue()) << "the panel goes on past the empty rank";
    EXPECT_EQ(claimed(), 2);
    EXPECT_EQ(rankUp->shownRank(), 3);
    rankUp->ContinueButtonClicked();
    EXPECT_EQ(claimed(), 3);
}

TEST_F(RankUp, ASkillRewardHintLeadsToItsPanel) {
    startRanks();
    auto reward = std::make_shared<PlayerRewardSkill>();
    reward->Skill = skill("CHARACTER_SHOTGUN");
    // The kind of skill picks the screen: a character skill leads to the characters menu and the
    // minefield to the gear menu, with the skill's id as the last word in both.
    EXPECT_EQ(reward->GetFollowHintCommand(), "deeplink menucharacters CHARACTER_SHOTGUN");
    reward->Skill = skill("MINEFIELD");
    EXPECT_EQ(reward->GetFollowHintCommand(), "deeplink menugear MINEFIELD");
    const std::string hint = reward->GetHintDescription();
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the hint begins with its enlarged heading. The description follows after a blank line.
    EXPECT_EQ(hint.rfind("<size=36>", 0), 0u) << hint;
    EXPECT_NE(hint.find("</size>\n\n" + skill("MINEFIELD")->GetDescription()), std::string::npos) << hint;
    PlayerRewardSC coins;
    EXPECT_TRUE(coins.GetHintDescription().empty()) << "coins have no help box";
}

} // namespace
} // namespace hm::game::test
