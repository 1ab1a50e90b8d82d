/*
 * Tests the campaign's lookups and rules on small campaigns made in code, where each expected
 * number can be worked out by hand. The session fixture supplies the helpers: chapter() and
 * mission() make the parts, build() joins chapters into the campaign, and startProfile() and
 * startRemote() add player data and remote values where a rule needs them. The cases cover planet
 * numbering, city grids, rank locks, seeded hints and names, and hunter point goals. Much of the
 * attention goes to input outside the valid range, which should give a fallback and often a log
 * entry rather than a crash.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Files.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "game/core/GameData.h"
#include "game/core/PlayerData.h"
#include "game/objectives/Mission.h"
#include "game/objectives/MissionsGenerator.h"
#include "game/progression/campaign/Chapter.h"
#include "game/progression/campaign/GalaxyCampaign.h"
#include "game/progression/campaign/HunterPointsSettings.h"
#include "game/progression/campaign/RandomNameGenerator.h"
#include "game/services/SWRVE.h"
#include "platform/analytics/AnalyticsSDK.h"
#include "tests/game/core/SessionTestSupport.h"

namespace hm::game {
namespace {

// Campaigns built in code: the fixture owns every chapter and mission.
class CampaignDataTest : public test::SessionFixture {};

// With 3, 0 and 4 planets, numbers 1 to 3 belong to chapter 1 and 4 to 7 to chapter 3, while the
// empty chapter 2 owns none.
TEST_F(CampaignDataTest, PlanetsAreNumberedAcrossChapters) {
    build({chapter("A", 3), chapter("B", 0), chapter("C", 4)});
    struct Case {
        int planet;
        int chapter;
    };
    // The last three numbers lie outside the campaign, below as well as above, and all resolve to
    // the last chapter.
    for (Case c : {Case{1, 1}, Case{3, 1}, Case{4, 3}, Case{7, 3}, Case{0, 3}, Case{8, 3}, Case{-5, 3}})
        EXPECT_EQ(campaign.GetMissionChapterNumber(c.planet), c.chapter) << c.planet;
    EXPECT_EQ(campaign.GetChapterFirstPlanetNumber(1), 1);
    // A chapter's first number is 1 plus the planets before it. The empty chapter 2 therefore
    // shares 4 with chapter 3, and asking for chapter 4 gives 8, one past the end.
    EXPECT_EQ(campaign.GetChapterFirstPlanetNumber(2), 4);
    EXPECT_EQ(campaign.GetChapterFirstPlanetNumber(3), 4);
    EXPECT_EQ(campaign.GetChapterFirstPlanetNumber(4), 8);
    EXPECT_EQ(campaign.GetTotalDefinedMissions(), 7);
    EXPECT_EQ(campaign.GetDefinedChaptersAmount(), 3);
    // Planet 5 is the second planet of the third chapter; its index below is 4, since indices
    // start at 0.
    EXPECT_EQ(campaign.getDefinedMission(5)->id, "C_P2");
    EXPECT_EQ(campaign.GetFirstMission()->id, "A_P1");
    EXPECT_EQ(campaign.GetMissionIndex(campaign.getDefinedMission(5)), 4);
    EXPECT_EQ(campaign.GetMissionIndex(nullptr), -1);
    EXPECT_EQ(campaign.GetChapterMissionsCount(2), 0);
    EXPECT_EQ(campaign.GetMissionChapterPlanetsCount(6), 4);
    EXPECT_EQ(campaign.GetChapter(3), chapters[2].get());
    EXPECT_EQ(campaign.GetChapterNumber(chapters[1].get()), 2);
    EXPECT_EQ(chapters[2]->chapterNumber(), 3);
}

TEST_F(CampaignDataTest, NumbersOutsideTheCampaignAreLoggedAndSafe) {
    build({chapter("A", 2)});
    EXPECT_EQ(campaign.getDefinedMission(0), nullptr);
    EXPECT_EQ(campaign.getDefinedMission(3), nullptr);
    EXPECT_TRUE(log->containsError("No planet 3 in the campaign"));
    EXPECT_EQ(campaign.GetChapter(2), nullptr);
    EXPECT_EQ(campaign.GetChapterMissionsCount(0), 0);
    // Below the first chapter the answer is held at 1, the first planet.
    EXPECT_EQ(campaign.GetChapterFirstPlanetNumber(0), 1);
    EXPECT_EQ(campaign.GetChapterFirstPlanetNumber(9), 3);  // one past the last planet
}

TEST_F(CampaignDataTest, CityMissionsMapToTheFirstChapterThatPlacesThem) {
    Chapter* a = chapter("A", 1);
    Chapter* b = chapter("B", 1);
    Mission* shared = mission("SHARED");
    Mission* own = mission("OWN");
    a->tileArray[0][2].mission = shared;
    b->tileArray[2][1].mission = shared;
    b->tileArray[1][1].mission = own;
    // The grids must be filled before build(), because joining the chapters is what finds the
    // mission placed twice. The warning names the later tile, (2, 1) in chapter 2, and the earlier
    // placement wins.
    build({a, b});
    EXPECT_TRUE(log->contains("Mission SHARED is assigned to more then 1 tile! Conflict found on (2, 1) in chapter 2",
                              LogType::Warning));
    EXPECT_EQ(campaign.GetMissionChapterNumber(shared), 1);
    EXPECT_EQ(campaign.GetMissionChapterNumber(own), 2);
    // A mission that no chapter places gets the last chapter, the same fallback as a planet number
    // out of range.
    EXPECT_EQ(campaign.GetMissionChapterNumber(mission("NOWHERE")), 2);
}

// The stored progress is an index from 0 and the result a number from 1, so a highest index of 1
// means planet 2 is done and planet 3 is next. If the chapter of that next planet is locked, the
// result stays one lower.
TEST_F(CampaignDataTest, CurrentMissionFollowsProgressAndChapterRanks) {
    Chapter* a = chapter("A", 3);
    Chapter* b = chapter("B", 2, 0, 4);
    build({a, b});
    startProfile();
    // A reference, so that each row below changes the live profile the campaign reads.
    PlayerData& p = *gd->getPlayerData();
    struct Case {
        int highest;
        int claimed;
        int rankA;
        int expected;
    };
    const Case cases[] = {
        {-1, 0, 0, 1},  // nothing completed, chapter 1 open
        {-1, 0, 2, 0},  // chapter 1 locked by its rank
        {1, 0, 0, 3},   // next planet still in chapter 1
        {2, 3, 0, 3},   // planet 4 is in chapter 2, rank 4 not reached
        {2, 4, 0, 4},
        {4, 4, 0, 6},   // after the last planet: total + 1
        {4, 3, 0, 5},
    };
    for (const Case& c : cases) {
        p.highestCompletedLevelIndex = c.highest;
        p.progressionClaimedRankNumber = c.claimed;
        // Written for each row, because the second row locks chapter 1 and the later ones need it
        // open again.
        a->RankNeededToUnlock = c.rankA;
        EXPECT_EQ(campaign.GetPlayerCurrentMissionNumber(), c.expected)
            << "highest " << c.highest << " claimed " << c.claimed << " rank " << c.rankA;
    }
}

TEST_F(CampaignDataTest, ChapterRankLockTakesTheRemoteValueUntilAPlanetOfItIsDone) {
    // The chapter number is part of the key, and the value arrives as text. It has to raise the
    // authored rank of 2 to 5.
    startRemote(R"({"Campaign": {"ZoneRank2": "5"}})");
    Chapter* a = chapter("A", 7);
    Chapter* b = chapter("B", 3, 0, 2);
    build({a, b});
    startProfile();
    PlayerData& p = *gd->getPlayerData();
    // Rank 4 lies between the authored 2 and the remote 5, so the chapter is locked only if the
    // remote value is the one in force.
    p.progressionClaimedRankNumber = 4;
    p.highestCompletedLevelIndex = 6;  // planet 7, the last of chapter 1
    EXPECT_TRUE(b->IsLockedByRank());
    EXPECT_EQ(b->RankNeededToUnlock, 5);
    p.highestCompletedLevelIndex = 7;  // planet 8, the first of chapter 2
    // Chapter 1 has seven planets, so index 7 is already in chapter 2. A planet done there keeps
    // the chapter open although rank 4 is still below 5.
    EXPECT_FALSE(b->IsLockedByRank());
    p.highestCompletedLevelIndex = 6;
    p.progressionClaimedRankNumber = 5;
    // Reaching the needed rank exactly is enough.
    EXPECT_FALSE(b->IsLockedByRank());
    // No remote value: the authored rank stays.
    p.progressionClaimedRankNumber = 0;
    p.highestCompletedLevelIndex = -1;
    a->RankNeededToUnlock = 1;
    EXPECT_TRUE(a->IsLockedByRank());
    EXPECT_EQ(a->RankNeededToUnlock, 1);
}

TEST_F(CampaignDataTest, AChapterOutsideACampaignIsNeverLocked) {
    // Never passed to build(), so it belongs to no campaign. It asks for rank 9, yet it counts as
    // open and only a warning is logged.
    Chapter* loose = chapter("Loose", 1, 0, 9);
    EXPECT_FALSE(loose->IsLockedByRank());
    EXPECT_TRUE(log->contains("is in no campaign", LogType::Warning));
}

TEST_F(CampaignDataTest, TileMissionsComeColumnByColumnAndAreCachedOnceFound) {
    Chapter* c = chapter("A", 0);
    EXPECT_TRUE(c->GetAllMissions().empty());
    Mission* m1 = mission("M1");
    Mission* m2 = mission("M2");
    Mission* m3 = mission("M3");
    c->tileArray[1][0].mission = m2;
    c->tileArray[0][2].mission = m1;
    c->tileArray[2][1].mission = m3;
    // The order comes from the grid, not from the assignments: (0, 2), then (1, 0), then (2, 1).
    // The earlier call found nothing and must not have stored its empty list, or these three would
    // be missing.
    EXPECT_EQ(c->GetAllMissions(), (std::vector<Mission*>{m1, m2, m3}));  // empty results are not kept
    c->tileArray[2][2].mission = mission("LATE");
    // The list is kept after the first find, so a mission placed later does not show up.
    EXPECT_EQ(c->GetAllMissions().size(), 3u);
}

TEST_F(CampaignDataTest, GridQueriesAndTheStartingTile) {
    Chapter* c = chapter("A", 0);
    // The third column has one tile where the map size asks for two. The load still succeeds, and
    // onLoaded() reports the gap and fills it, which is why tile (2, 1) can be read below.
    ASSERT_TRUE(c->loadFromJson(R"({"mapSize": [3, 2], "startingTile": [2, 1],
        "tileArray": [[{}, {}], [{}, {}], [{}]]})"));
    c->onLoaded();
    EXPECT_TRUE(log->containsError("column 2 has 1 tiles instead of 2"));
    EXPECT_EQ(c->GetMapSize(), Vector2Int(3, 2));
    EXPECT_TRUE(c->IsPositionValid(2, 1));
    EXPECT_FALSE(c->IsPositionValid(3, 0));
    EXPECT_FALSE(c->IsPositionValid(0, -1));
    EXPECT_EQ(c->GetTile({2, 1})->position, Vector2Int(2, 1));
    EXPECT_EQ(c->GetStartingTile(), c->GetTile({2, 1}));

    c->startingTile = {3, 0};  // beyond mapSize
    EXPECT_EQ(c->GetStartingTile(), c->GetTile({0, 0}));
    // Now (3, 0) passes the test against mapSize, but the grid is still 3 by 2, so the grid itself
    // has to refuse it.
    c->mapSize = {9, 9};  // inside mapSize but not on the grid
    EXPECT_EQ(c->GetStartingTile(), c->GetTile({0, 0}));
    c->startingTile = {-1, 0};  // ValidateStartTile does not test negatives; the grid does
    EXPECT_TRUE(c->ValidateStartTile(c->startingTile));
    EXPECT_EQ(c->GetStartingTile(), c->GetTile({0, 0}));

    c->tileArray.clear();
    // With no tiles left there is no (0, 0) to fall back on, so the result is null and callers
    // have to expect that.
    EXPECT_EQ(c->GetStartingTile(), nullptr);
    EXPECT_EQ(c->GetMapSize(), Vector2Int(0, 0));
}

TEST_F(CampaignDataTest, NewChapterHasAThreeByThreeGridOfItsCells) {
    Chapter c;
    EXPECT_EQ(c.GetMapSize(), Vector2Int(3, 3));
    EXPECT_EQ(c.GetTile({2, 1})->position, Vector2Int(2, 1));
    EXPECT_EQ(c.mapSize, Vector2Int(3, 3));
}

TEST_F(CampaignDataTest, HintsAreDrawnFromAReseededGenerator) {
    MissionsGenerator generator;
    generator.HintsIds = {"HINT_A", "HINT_B", "HINT_C", "HINT_D", "HINT_E"};
    campaign.MissionsGenerator = &generator;
    build({chapter("A", 1)});
    const std::string first = campaign.GetRandomMissionHint(3);
    // Asking for a hint seeds the shared generator, so the next draw is fixed as well. Seeding
    // with 99 in between must not change the hint or that draw.
    const float after = Random::value();
    Random::initState(99);
    EXPECT_EQ(campaign.GetRandomMissionHint(3), first);
    EXPECT_FLOAT_EQ(Random::value(), after);  // later draws are fixed too
    bool differs = false;
    // Two mission numbers may well share one of five hints, so a single comparison would prove
    // little. The loop tries up to twenty and stops at the first that differs.
    for (int n = 1; n <= 20 && !differs; ++n) differs = campaign.GetRandomMissionHint(n) != first;
    EXPECT_TRUE(differs);

    generator.HintsIds.clear();
    EXPECT_EQ(campaign.GetRandomMissionHint(3), "");
    EXPECT_TRUE(log->containsError("no mission hints"));
}

TEST_F(CampaignDataTest, PlanetNamesRepeatForASeed) {
    RandomNameGenerator names;
    campaign.RandomPlanetNamesGenerator = &names;
    EXPECT_EQ(campaign.GetPlanetName(7), campaign.GetPlanetName(7));
    // One prefix, one postfix and no middle syllables leave a single possible name whatever the
    // seed.
    names.PrefixSyllables = {"AB"};
    names.MidSyllables.clear();
    names.PostfixSyllables = {"YZ"};
    EXPECT_EQ(names.GetRandomName(7), "ABYZ");
    campaign.RandomPlanetNamesGenerator.reset();
    EXPECT_EQ(campaign.GetPlanetName(7), "");
}

// GetPointsForIndex() adds up the steps: 100, then 250, then 450. Past the end each index adds the
// last step again, so index 5 gives 450 + 3 * 200 = 1050, and a negative index gives 0.
TEST_F(CampaignDataTest, HunterPointGoalsRepeatTheLastStep) {
    HunterPointsSettings s;
    for (int points : {100, 150, 200}) s.rewards.push_back({points, {}});
    struct Case {
        int index;
        int points;
    };
    for (Case c : {Case{0, 100}, Case{1, 250}, Case{2, 450}, Case{3, 650}, Case{5, 1050}, Case{-1, 0}})
        EXPECT_EQ(s.GetPointsForIndex(c.index), c.points) << c.index;
    // GetGoalData() returns the single step, 150, not the running total of 250.
    EXPECT_EQ(s.GetGoalData(1).pointsNeeded, 150);
    EXPECT_EQ(s.GetGoalData(7).pointsNeeded, 200);
    EXPECT_TRUE(log->contains("Hunter points goal index exceeds defined rewards. Last reward repeated", LogType::Warning));
    s.rewards.back().pointsNeeded = 2000000000;
    // The true sum would be 100 + 150 + 9 * 2000000000, far beyond an int, so the total stops at
    // the largest value one can hold.
    EXPECT_EQ(s.GetPointsForIndex(10), 2147483647);  // capped, never wrapped

    TokenCurrencyChest common;
    TokenCurrencyChest galactic;
    s.commonCardChest = &common;
    s.galacticCardChest = &galactic;
    EXPECT_EQ(s.GetCardChest(RarityIds::COMMON), &common);
    EXPECT_EQ(s.GetCardChest(RarityIds::GALACTIC), &galactic);
    // No chest was set for this rarity, so the answer is null rather than a neighbouring chest.
    EXPECT_EQ(s.GetCardChest(RarityIds::RARE), nullptr);
    EXPECT_EQ(s.GetCardChest(static_cast<RarityIds>(4)), nullptr);

    // Without goals there is no last step to repeat; the total is 0, the goal asks for 0 points,
    // and an error is logged.
    HunterPointsSettings empty;
    EXPECT_EQ(empty.GetPointsForIndex(2), 0);
    EXPECT_EQ(empty.GetGoalData(0).pointsNeeded, 0);
    EXPECT_TRUE(log->containsError("define no goals"));
}

} // namespace
} // namespace hm::game
