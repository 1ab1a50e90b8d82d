// Chest definitions: remote rows, the rewards multiplier and the choice of the row in force.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameData.h"
#include "game/progression/TokenCurrencyChest.h"
#include "game/progression/chests/DrovanChests.h"
#include "tests/game/core/LedgerTestSupport.h"

namespace hm::game::test {
namespace {

// Checks how a TokenCurrencyChest picks one of its RewardsScalling rows and turns it into amounts.
// The fixture supplies three rows with rank thresholds 1, 5 and 10, and the tests then overlay
// remote lists, move the player's level or swap in mission thresholds. The outcome is read either
// as a row index or through the amount getters, which depend on that same index. Each test calls
// start() before it touches gd or looks up a row. The last test applies the same rules to the
// chests loaded from resources.
ChestRewardScalling row(int level, int planet, int cards, int coins, int tokens) {
    ChestRewardScalling r;
    r.DrovanLevel = level;
    r.PlanetNumber = planet;
    r.DisplayedCardsAmount = cards;
    r.CoinsAmount = coins;
    r.TotalTokenAmount = tokens;
    return r;
}

class ChestDefinition : public LedgerFixture {
protected:
    // The name links the chest to the remote values: the first test uses it in the keys
    // Chest_TEST_CHEST and GemsCostTEST_CHEST. The -1 in the planet column marks these as rank
    // rows, with no mission threshold.
    void SetUp() override {
        LedgerFixture::SetUp();
        chest.setName("TEST_CHEST");
        chest.RewardsScalling = {row(1, -1, 2, 100, 10), row(5, -1, 3, 200, 20), row(10, -1, 4, 300, 30)};
    }
    TokenCurrencyChest chest;
};

TEST_F(ChestDefinition, RemoteListsReplaceTheRowsOnlyWhenTheirLengthsAgree) {
    // The rank list has 3 entries against 5 in the other four lists and is still accepted. In
    // Chest_SHORT it is the token list that is short, 3 against 4, and that turns the whole set
    // down.
    start(R"({"Chest_TEST_CHEST": {"DrovanLevel": "1,4,8", "PlanetNumber": "1,2,3,4,5",
              "DisplayedCardsAmount": "1,2,3,4,5", "CoinsAmount": "10,20,30,40,50", "TotalTokenAmount": "5,6,7,8,9",
              "CommonTokenFrequency": "7.5"},
              "Chest_SHORT": {"DrovanLevel": "1,2,3,4", "PlanetNumber": "1,2,3,4", "DisplayedCardsAmount": "1,2,3,4",
              "CoinsAmount": "1,2,3,4", "TotalTokenAmount": "1,2,3"},
              "ShopItems_Android": {"GemsCostTEST_CHEST": "77"}})");
    // Two different local weights tell an overwrite from a kept value: the remote names only the
    // common one, so 1 becomes 7.5 and 2 remains.
    chest.CommonTokenFrequency = 1;
    chest.RareTokenFrequency = 2;
    chest.updateVariables();
    ASSERT_EQ(chest.RewardsScalling.size(), 5u);
    EXPECT_EQ(chest.RewardsScalling[2], row(8, 3, 3, 30, 7));
    EXPECT_EQ(chest.RewardsScalling[3], row(-1, 4, 4, 40, 8)) << "the shorter threshold list leaves -1";
    EXPECT_EQ(chest.RewardsScalling[4], row(-1, 5, 5, 50, 9));
    EXPECT_FLOAT_EQ(chest.CommonTokenFrequency, 7.5f);
    EXPECT_FLOAT_EQ(chest.RareTokenFrequency, 2.0f) << "a weight the remote does not name stays";
    EXPECT_EQ(chest.GemsCost, 77);
    // Above the third threshold in the menu: the fifth row.
    EXPECT_EQ(chest.scallingIndexForKey(false, 9), 4);

    TokenCurrencyChest shortLists;
    shortLists.setName("SHORT");
    shortLists.RewardsScalling = {row(1, -1, 2, 100, 10), row(5, -1, 3, 200, 20)};
    // A copy taken before the update, so the check covers both rows in full and would also notice
    // a partial overwrite.
    const auto before = shortLists.RewardsScalling;
    shortLists.updateVariables();
    EXPECT_EQ(shortLists.RewardsScalling, before) << "lists of 4, 4, 4, 4 and 3 keep the asset's rows";
}

TEST_F(ChestDefinition, TheMultiplierNeverGoesBelowOneAndTruncatesItsProducts) {
    start();
    // Rank 5 puts the second row in force, the one whose coins are changed on the next line.
    gd->getPlayerData()->level = 5;
    // An odd amount makes the truncation visible: 101 * 1.5 = 151.5 gives 151, where rounding
    // would give 152.
    chest.RewardsScalling[1].CoinsAmount = 101;
    // The factor 0.5 is raised to 1, so the 101 coins stay whole instead of being halved.
    chest.SetRewardsMultiplier(0.5f);
    EXPECT_FLOAT_EQ(chest.GetRewardsMultiplier(), 1.0f);
    EXPECT_EQ(chest.CoinsAmount(), 101);
    chest.SetRewardsMultiplier(1.5f);
    EXPECT_EQ(chest.CoinsAmount(), 151);
    EXPECT_EQ(chest.TotalTokenAmount(), 30);
    EXPECT_EQ(chest.DisplayedCardsAmount(), 3) << "the cards are never multiplied";
    chest.ResetRewardsMultiplier();
    EXPECT_EQ(chest.CoinsAmount(), 101);
}

TEST_F(ChestDefinition, TheRankRowIsTheLastThresholdReached) {
    start();
    struct Case {
        int level;
        int index;
    };
    // Ranks 4 and 5 sit on either side of the second threshold, and 9 and 10 of the third. Rank 50
    // stays on the last row, and rank 0 is below them all, which is reported as -1 and not as row
    // 0.
    for (const Case c : {Case{1, 0}, Case{4, 0}, Case{5, 1}, Case{9, 1}, Case{10, 2}, Case{50, 2}, Case{0, -1}}) {
        gd->getPlayerData()->level = c.level;
        EXPECT_EQ(chest.getScallingIndex(), c.index) << "rank " << c.level;
    }
    // Below the first threshold nothing applies: the chest holds nothing instead of reading past its rows.
    gd->getPlayerData()->level = 0;
    EXPECT_EQ(chest.CoinsAmount(), 0);
    EXPECT_EQ(chest.DisplayedCardsAmount(), 0);
}

TEST_F(ChestDefinition, AMissionKeyIsTheLevelIndexPlusOneOrTheCompletedCountFromTheCityMap) {
    start();
    // Here the thresholds are in the planet column and the rank column holds -1, the reverse of
    // the fixture's rows.
    chest.RewardsScalling = {row(-1, 1, 2, 100, 10), row(-1, 5, 3, 200, 20), row(-1, 10, 4, 300, 30)};
    // Level index 4 gives mission key 5, which lands exactly on the threshold of the second row.
    gd->setSessionDataForLevel(4, nullptr, nullptr);
    EXPECT_EQ(TokenCurrencyChest::missionKey(), 5);
    EXPECT_EQ(chest.scallingIndexForKey(true, TokenCurrencyChest::missionKey()), 1) << "key 5: the second row";
    // The session flag changes the source of the key: the level index 4 is still set, but the
    // completed count is now returned.
    gd->getSessionData().startedByCityMap = true;
    EXPECT_EQ(TokenCurrencyChest::missionKey(), gd->GetCompleteMissionCount());
    // In the menu there is no mission, so the rank rule applies although the rows carry mission thresholds.
    EXPECT_FALSE(chest.usesMissionRows());
}

TEST_F(ChestDefinition, TheTwoRulesKeepTheirOwnCaches) {
    start();
    chest.RewardsScalling = {row(1, 1, 2, 100, 10), row(5, 3, 3, 200, 20)};
    // These two lookups fill the caches. Rank 5 reaches the second row, while mission 2 is below
    // the second planet threshold of 3 and stays on the first.
    EXPECT_EQ(chest.scallingIndexForKey(false, 5), 1);
    EXPECT_EQ(chest.scallingIndexForKey(true, 2), 0);
    // A row change the cache does not know of: the same key answers from the cache...
    chest.RewardsScalling.insert(chest.RewardsScalling.begin(), row(1, 1, 1, 1, 1));
    // A fresh scan of the three rows would give 2 for rank 5 and 1 for mission 2, so 1 and 0 come
    // from the caches. Code that edits the rows after a lookup gets the old index until the key
    // changes.
    EXPECT_EQ(chest.scallingIndexForKey(false, 5), 1);
    EXPECT_EQ(chest.scallingIndexForKey(true, 2), 0);
    // ...and a new key scans again.
    EXPECT_EQ(chest.scallingIndexForKey(false, 6), 2);
}

TEST_F(ChestDefinition, EveryShippedChestLoadsWithRowsFromTheFirstRank) {
    start();
    auto* list = Resources::load<DrovanChests>(DrovanChests::kResourcePath);
    ASSERT_NE(list, nullptr);
    ASSERT_GE(list->Chests.size(), 10u);
    for (const char* name : {"MISSION_CHEST", "FREE_CHEST_SMALL", "FREE_CHEST_BIG", "COMMON_CHEST", "RARE_CHEST",
                                    "EPIC_CHEST", "GALACTIC_CHEST", "EventChestA", "EventChestB", "EventChestC"}) {
        TokenCurrencyChest* c = Resources::load<TokenCurrencyChest>(std::string("Config/TokenCurrencyChests/") + name);
        ASSERT_NE(c, nullptr) << name;
        ASSERT_FALSE(c->RewardsScalling.empty()) << name;
        // The first row decides which column holds the thresholds of the chest, and the check on
        // the lowest key then reads that column.
        const bool mission = c->RewardsScalling.front().PlanetNumber > 0;
        const int first = mission ? c->RewardsScalling.front().PlanetNumber : c->RewardsScalling.front().DrovanLevel;
        EXPECT_LE(first, 1) << name << ": the lowest key must find a row";
        for (const ChestRewardScalling& r : c->RewardsScalling) {
            EXPECT_GE(r.DisplayedCardsAmount, 1) << name;
            // The opening panel has 8 card views, so a row that asked for more would be cut short.
            EXPECT_LE(r.DisplayedCardsAmount, 8) << name;
            // Each dealt card carries at least one token, so a row needs no fewer tokens than
            // cards.
            EXPECT_GE(r.TotalTokenAmount, r.DisplayedCardsAmount) << name;
        }
        // The weights are shares of their sum; with a sum of 0 there is no rarity to draw and
        // there are no drop rates to show.
        EXPECT_GT(c->CommonTokenFrequency + c->RareTokenFrequency + c->EpicTokenFrequency + c->GalacticTokenFrequency, 0)
            << name;
        EXPECT_GT(c->GemsCost, 0) << name << ": refunds are worked out from the gem price";
    }
}

} // namespace
} // namespace hm::game::test
