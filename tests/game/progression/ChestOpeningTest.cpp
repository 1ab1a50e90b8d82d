// The chest panel's roll, its credits, its queue and the second chest after a mission.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "game/presentation/EndScreenServices.h"
#include "tests/game/progression/ChestTestSupport.h"

namespace hm::game::test {
namespace {

// Drives the chest panel through whole openings and compares what it dealt with the player's
// profile. open() fills the queue and switches the panel on, which rolls the first chest and
// credits tokens, coins and refunds at once. skipToResult() then taps through to the result, where
// the tests continue, move on to the next queued chest or take another one for a video or gems.
// Because the credit comes first, balances are noted before open() and the later steps are
// expected to add nothing, except where a new chest opens.
class ChestOpening : public ChestFixture {
protected:
    void TearDown() override {
        end_screens::standInRewardedVideo(nullptr, nullptr);
        ChestFixture::TearDown();
    }
};

TEST_F(ChestOpening, DealsDistinctCardsThatShareAllTheTokens) {
    startChests();
    makePanel();
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        // A fixed seed for each round makes a failing deal repeatable from the seed named in the
        // message.
        Random::initState(static_cast<int>(seed));
        // With the tokens cleared, the count in the profile equals the amount dealt in this round
        // alone.
        profile().tokens.clear();
        open({&chest});
        const auto& cards = panel->dealtCards();
        const auto& amounts = panel->dealtAmounts();
        ASSERT_EQ(cards.size(), 3u) << "seed " << seed;
        std::set<std::string> ids;
        for (std::size_t i = 0; i < cards.size(); ++i) {
            ids.insert(cards[i]->Id);
            EXPECT_GE(amounts[i], 1);
            EXPECT_EQ(tokensOf(cards[i]->Id), amounts[i]) << "the profile holds what the card shows";
            // The default weights are 60, 30, 10 and 0, so the galactic rarity has no share of the
            // roll.
            EXPECT_NE(cards[i]->UpgradePrices, RarityIds::GALACTIC) << "a weight of 0 leaves the rarity out";
        }
        EXPECT_EQ(ids.size(), 3u) << "no skill twice";
        // The chest's 10 tokens are spread over the three cards without loss, for example as 5, 3
        // and 2.
        EXPECT_EQ(std::accumulate(amounts.begin(), amounts.end(), 0), 10);
        EXPECT_EQ(panel->refundedCards(), 0);
        // Switching the panel on is what starts an opening, so it has to be off again before the
        // next open().
        panel->ClosePanel();
    }
}

TEST_F(ChestOpening, TokensOnFullCardsAreRefundedInGems) {
    startChests();
    // One skill left to deal, five cards short of its last level.
    fillAllBut({"GRENADE"});
    Skill* grenade = skill("GRENADE");
    // Exactly 5 tokens fit on the only skill left. Of the 20 in the chest, 5 go to the card and 15
    // have nowhere to go.
    gd->addTokens("GRENADE", grenade->GetAmountOfTokensNeededToMax() - 5);
    setChest(3, 20, 0, 60, 30, 10, 0);
    makePanel();
    open({&chest});
    ASSERT_EQ(panel->dealtCards().size(), 1u) << "fewer cards when fewer skills can be dealt";
    EXPECT_EQ(panel->dealtAmounts()[0], 5);
    EXPECT_TRUE(grenade->AreAllTokensFound());
    EXPECT_EQ(panel->refundedCards(), 15);
    // 100 gems / 20 tokens = 5 gems each, times 15 refunded tokens = 75.
    EXPECT_FLOAT_EQ(panel->refundedGems(), 75.0f) << "5 gems per token of a 100-gem chest of 20 tokens";
}

TEST_F(ChestOpening, TheCoinsAChestGivesLowerItsGemRefund) {
    startChests();
    fillAllBut({"GRENADE"});
    gd->addTokens("GRENADE", skill("GRENADE")->GetAmountOfTokensNeededToMax() - 5);
    setChest(3, 20, 1000, 60, 30, 10, 0);
    makePanel();
    const int gems = gd->getGems();
    const int coins = gd->getCoins();
    open({&chest});
    // The 1000 coins lower the refund by a tenth: 75 * 90 / 100 = 67.5. The panel keeps the
    // fraction, and only the payment rounds it up to 68.
    EXPECT_FLOAT_EQ(panel->refundedGems(), 75.0f * 90.0f / 100.0f);
    EXPECT_EQ(gd->getGems(), gems + 68) << "the refund is paid rounded up";
    EXPECT_EQ(gd->getCoins(), coins + 1000);
}

TEST_F(ChestOpening, WithoutAGemPriceRefundsAreCoinsOnTheCoinTile) {
    startChests();
    fillAllBut({"GRENADE"});
    gd->addTokens("GRENADE", skill("GRENADE")->GetAmountOfTokensNeededToMax() - 5);
    setChest(3, 20, 50, 60, 30, 10, 0);
    // With no gem price the coin price is the basis: 200 coins / 20 tokens = 10 coins a token.
    chest.GemsCost = 0;
    chest.CoinsCost = 200;
    makePanel();
    const int gems = gd->getGems();
    const int coins = gd->getCoins();
    open({&chest});
    EXPECT_FLOAT_EQ(panel->refundedCoins(), 150.0f) << "10 coins for each of 15 tokens";
    // The tile adds the refund to the chest's own coins, 150 + 50, and the same 200 is credited
    // while the gems stay as they were.
    EXPECT_EQ(panel->totalCoins(), 200);
    EXPECT_EQ(gd->getCoins(), coins + 200);
    EXPECT_EQ(gd->getGems(), gems);
}

TEST_F(ChestOpening, AReplayedMissionGivesOneTokenACard) {
    startChests();
    makePanel();
    // Set before open(), since the roll runs as soon as the panel is switched on. With one token a
    // card, 3 of the chest's 10 tokens are dealt and the other 7 lapse.
    panel->ForcedTokensCount = 1;
    open({&chest});
    ASSERT_EQ(panel->dealtCards().size(), 3u);
    for (int amount : panel->dealtAmounts()) EXPECT_EQ(amount, 1);
    EXPECT_EQ(panel->refundedCards(), 0) << "picks of cards at their allowance are dropped, not refunded";

    // A refund that occurs is one token's worth whatever the number of full picks.
    panel->ClosePanel();
    fillAllBut({"GRENADE"});
    // One token of room is left, so the single card can still be dealt and further picks find it
    // full.
    gd->addTokens("GRENADE", skill("GRENADE")->GetAmountOfTokensNeededToMax() - 1);
    setChest(3, 20, 0, 60, 30, 10, 0);
    panel->ForcedTokensCount = 1;
    open({&chest});
    EXPECT_GT(panel->refundedCards(), 0);
    // One token is worth 100 / 20 = 5 gems, and that is paid once even if refundedCards() is
    // higher.
    EXPECT_FLOAT_EQ(panel->refundedGems(), 5.0f);
}

TEST_F(ChestOpening, LockedMaxedAndFullSkillsAreNeverDealt) {
    startChests();
    // Takes back the high claimed rank that startChests() sets, so that some skills are locked
    // again.
    profile().progressionClaimedRankNumber = 1;
    std::vector<std::string> locked;
    for (const auto& [id, s] : skills->SkillsDictionary)
        if (s->IsLocked()) locked.push_back(id);
    // Without at least one locked skill the check in the loop below would pass without testing
    // anything.
    ASSERT_FALSE(locked.empty());
    // The two skills are ruled out in different ways: GRENADE is at its last level, while TURRET
    // is still at its first but has all the tokens it can use.
    gd->increaseSkillLevel("GRENADE", skill("GRENADE")->Levels() - 1);
    gd->addTokens("TURRET", skill("TURRET")->GetAmountOfTokensNeededToMax());
    // Eight cards and equal weights bring in many skills of every rarity, which gives an excluded
    // one the best chance to show up.
    setChest(8, 30, 0, 25, 25, 25, 25);
    makePanel();
    for (int seed = 1; seed <= 8; ++seed) {
        Random::initState(seed);
        open({&chest});
        for (const Ref<Skill>& card : panel->dealtCards()) {
            EXPECT_NE(card->Id, "GRENADE") << "maxed";
            EXPECT_NE(card->Id, "TURRET") << "full";
            EXPECT_EQ(std::count(locked.begin(), locked.end(), card->Id), 0) << card->Id << " is locked";
        }
        panel->ClosePanel();
    }
}

TEST_F(ChestOpening, BeforeTheTutorialTheFirstCardIsTheRifleThenTheHealthPack) {
    startChests();
    // startChests() completes the tutorial, so the flag is taken back to reach the state before
    // it.
    profile().tutorialFirstGameplayCompleted = false;
    ASSERT_FALSE(gd->isTutorialCompleted());
    makePanel();
    setChest(2, 4, 0, 100, 0, 0, 0);
    struct Case {
        int rifleTokens;
        int healthPackLevel;
        const char* first;
    };
    // The rifle comes first while it has no tokens. Once it has some, the health pack follows
    // while its level is 0. With 3 rifle tokens and a health pack at level 1, no card is fixed any
    // more.
    for (const Case c : {Case{0, 0, "CHARACTER_ASSAULT_RIFLE"}, Case{3, 0, "HEALTH_PACK"}, Case{3, 1, nullptr}}) {
        // The chest of the previous case has added tokens, possibly for the rifle, so each case
        // starts from an empty profile and sets only its own values.
        profile().tokens.clear();
        profile().skills.clear();
        if (c.rifleTokens) gd->addTokens("CHARACTER_ASSAULT_RIFLE", c.rifleTokens);
        if (c.healthPackLevel) gd->increaseSkillLevel("HEALTH_PACK", c.healthPackLevel);
        open({&chest});
        ASSERT_FALSE(panel->dealtCards().empty());
        // Read after the opening, so it answers for a profile that already holds the dealt tokens.
        // Only the last case uses the value.
        Skill* fixed = ChestOpeningPanelHandler::tutorialCard();
        if (c.first) {
            EXPECT_EQ(panel->dealtCards().front()->Id, c.first);
        } else {
            EXPECT_EQ(fixed, nullptr);
        }
        panel->ClosePanel();
    }
}

TEST_F(ChestOpening, EverythingIsCreditedWhenTheChestOpensAndOnlyOnce) {
    startChests();
    setChest(3, 10, 250, 60, 30, 10, 0);
    makePanel();
    const int coins = gd->getCoins();
    open({&chest});
    EXPECT_EQ(gd->getCoins(), coins + 250) << "credited with the tokens, before any animation";
    EXPECT_TRUE(gd->isSavePending());
    // Leaving in the middle of the opening (the panel goes away) loses nothing and adds nothing.
    panel->TapToOpenClicked();
    panel->ClosePanel();
    EXPECT_EQ(gd->getCoins(), coins + 250);
    open({&chest});
    skipToResult();
    panel->OnContinueClicked();
    // 250 coins from the abandoned opening and 250 from the completed one; neither the taps nor
    // Continue pay again.
    EXPECT_EQ(gd->getCoins(), coins + 500) << "one more opening, one more credit";
    // The count covers the life of the panel, and closing it does not reset it.
    EXPECT_EQ(panel->openingsGranted(), 2);
}

TEST_F(ChestOpening, TwoQueuedChestsRunTheAfterAllActionOnceAfterTheSecond) {
    startChests();
    TokenCurrencyChest second;
    second.setName("SECOND");
    second.ChestName = "SECOND";
    second.RewardsScalling = chest.RewardsScalling;
    // Different coin amounts show which chest has paid: 30 after the first opening and 30 + 70 =
    // 100 after the second.
    second.RewardsScalling[0].CoinsAmount = 70;
    second.CommonTokenFrequency = 1;
    chest.RewardsScalling[0].CoinsAmount = 30;
    makePanel();
    int afterAll = 0;
    panel->ActionAfterAllChestsOpened.add([&] { ++afterAll; });
    const int coins = gd->getCoins();
    open({&chest, &second});
    EXPECT_EQ(gd->getCoins(), coins + 30);
    skipToResult();
    panel->OnContinueClicked();
    // The panel goes off between two chests, so being inactive does not mean that the queue is
    // done. Code that waits for the end relies on ActionAfterAllChestsOpened.
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_EQ(afterAll, 0);
    stepFrames(1);
    ASSERT_TRUE(panel->gameObject()->activeSelf()) << "the next chest opens at the end of the frame";
    // The finished chest has left the queue, and the one being opened is at its front.
    EXPECT_EQ(panel->ChestsConfigs.front().get(), &second);
    EXPECT_EQ(gd->getCoins(), coins + 100);
    skipToResult();
    panel->OnContinueClicked();
    // A further frame gives the panel the chance to open another chest, which shows that the queue
    // is really empty.
    stepFrames(1);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_EQ(afterAll, 1);
}

TEST_F(ChestOpening, AnotherChestRollsAgainWithoutAPurchaseAndIsOfferedOnce) {
    startChests();
    setChest(3, 10, 100, 60, 30, 10, 0);
    bool videoAsked = false;
    // The second function reports a watched video at once through done(true), so the new opening
    // runs inside AnotherChestClicked() and can be checked right after it.
    end_screens::standInRewardedVideo([] { return true; },
                                      [&](const std::string& placement, std::function<void(bool)> done) {
                                          videoAsked = placement == "anotherChest";
                                          done(true);
                                      });
    makePanel();
    const int coins = gd->getCoins();
    open({&chest});
    // Counted before the second opening, so that a purchase reported for the free chest would
    // raise it to 2.
    EXPECT_EQ(purchases().size(), 1u) << "the first opening reports the chest's gem price";
    skipToResult();
    stepFrames(2);
    ASSERT_TRUE(panel->DoubleChestButton->gameObject()->activeSelf()) << "a mission offers another chest for a video";
    // Tokens are summed over all skills because the second roll may deal other cards than the
    // first.
    int tokensBefore = 0;
    for (const auto& [id, count] : profile().tokens) tokensBefore += count;
    panel->AnotherChestClicked();
    EXPECT_TRUE(videoAsked);
    EXPECT_TRUE(panel->gameObject()->activeSelf()) << "the same chest opens anew";
    // 100 coins for each of the two openings, credited as soon as the panel opens anew.
    EXPECT_EQ(gd->getCoins(), coins + 200) << "the first opening once, the second once";
    EXPECT_EQ(purchases().size(), 1u) << "no purchase for the second opening";
    int tokensAfter = 0;
    for (const auto& [id, count] : profile().tokens) tokensAfter += count;
    EXPECT_EQ(tokensAfter, tokensBefore + 10) << "a new roll with new tokens";
    skipToResult();
    stepFrames(2);
    EXPECT_FALSE(panel->DoubleChestButton->gameObject()->activeSelf()) << "offered once per panel";
    EXPECT_FALSE(panel->DoubleChestButtonByGems->gameObject()->activeSelf());
    panel->OnContinueClicked();
    EXPECT_EQ(gd->getCoins(), coins + 200);
}

TEST_F(ChestOpening, AFailedVideoGivesNothingAndOffersTheChoiceAgain) {
    startChests();
    setChest(3, 10, 100, 60, 30, 10, 0);
    end_screens::standInRewardedVideo([] { return true; },
                                      [](const std::string&, std::function<void(bool)> done) { done(false); });
    makePanel();
    const int coins = gd->getCoins();
    open({&chest});
    skipToResult();
    stepFrames(2);
    panel->AnotherChestClicked();
    // The 100 coins are those of the first opening; the failed video adds none.
    EXPECT_EQ(gd->getCoins(), coins + 100);
    EXPECT_TRUE(panel->DoubleChestButton->gameObject()->activeSelf());
    // Continue comes back together with the offer, so the player can still leave the panel.
    EXPECT_TRUE(panel->ContinueButton->gameObject()->activeSelf());
}

TEST_F(ChestOpening, AnotherChestForGemsNeedsTheGems) {
    startChests();
    makePanel();
    open({&chest});
    skipToResult();
    const int price = panel->anotherChestGemsCost();
    ASSERT_GT(price, 0);
    // One gem below the price is refused and exactly the price is enough, which pins the
    // comparison on both sides.
    profile().gems = price - 1;
    panel->AnotherChestClickedByGems();
    EXPECT_EQ(gd->getGems(), price - 1) << "too few gems: nothing is spent";
    EXPECT_FALSE(panel->anotherChestTaken());
    profile().gems = price;
    panel->AnotherChestClickedByGems();
    // The whole price is gone and nothing came back, so the new roll has refunded no gems.
    EXPECT_EQ(gd->getGems(), 0);
    EXPECT_TRUE(panel->anotherChestTaken());
}

TEST_F(ChestOpening, BadQueuesAndOversizedChestsAreHandledSafely) {
    startChests();
    makePanel();
    open({});
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << "an empty queue closes the panel";
    // A queue whose only entry is null ends like an empty one.
    open({nullptr});
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    // The row asks for 12 cards, more than the panel can show.
    setChest(12, 40, 0, 25, 25, 25, 25);
    open({&chest});
    EXPECT_EQ(panel->dealtCards().size(), 8u) << "the panel has 8 card views";
    // Cutting the cards from 12 to 8 loses no tokens: all 40 are either dealt or refunded.
    EXPECT_EQ(std::accumulate(panel->dealtAmounts().begin(), panel->dealtAmounts().end(), 0) + panel->refundedCards(), 40);
}

TEST(ChestGrid, ColumnsFollowTheNumberOfTiles) {
    struct Case {
        int tiles;
        int columns;
    };
    // Up to 4 tiles keep one row of four. 5 and 6 take two rows of three, 7 and 8 two rows of
    // four, and 9 needs five columns to stay within two rows.
    for (const Case c : {Case{1, 4}, Case{4, 4}, Case{5, 3}, Case{6, 3}, Case{7, 4}, Case{8, 4}, Case{9, 5}})
        EXPECT_EQ(ChestOpeningPanelHandler::gridColumnsFor(c.tiles), c.columns) << c.tiles;
}

} // namespace
} // namespace hm::game::test
