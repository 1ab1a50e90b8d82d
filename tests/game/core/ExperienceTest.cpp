/*
 * Drives the player's level and experience in GameData, together with what depends on them:
 * reports, remote step tables, chapters, coin rows, item levels and rank rewards. A typical test
 * calls start(), writes a position straight into profile(), acts through gd, and then reads back
 * gd, the log and the recorded events. The profile keeps the level and the XP gathered inside it
 * apart, and addXp carries the one over into the other. Remote values come from an overlay file
 * and reach the game only after a reload and a fresh read of the tables.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "game/combat/DrovanSkills.h"
#include "game/combat/Skill.h"
#include "game/core/DrovanLevels.h"
#include "game/core/GameData.h"
#include "game/core/RarityConfig.h"
#include "game/objectives/Mission.h"
#include "game/progression/campaign/GalaxyCampaign.h"
#include "game/services/SocialManager.h"
#include "platform/gameservices/GameServicesSDK.h"
#include "tests/game/core/LedgerTestSupport.h"

namespace hm::game::test {
namespace {

// The game-services SDK keeps static state, so it is reset both before and after each test; a
// sign-in, score or achievement would otherwise leak into the next one.
class ExperienceTest : public LedgerFixture {
protected:
    void SetUp() override {
        LedgerFixture::SetUp();
        platform::GameServicesSDK::resetForTests();
    }
    void TearDown() override {
        platform::GameServicesSDK::resetForTests();
        LedgerFixture::TearDown();
    }

    // The game-services facade, signed in so that level reports reach the platform.
    void signInToGameServices() {
        GameObject::create("SocialManager")->addComponent<SocialManager>();
        platform::GameServicesSDK::initialise();
        // The answer has to be set before authenticate is called, since that call uses it.
        platform::GameServicesSDK::setNextSignInAnswer(true);
        platform::GameServicesSDK::authenticate(false, nullptr);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(platform::GameServicesSDK::isSignedIn());
    }

    int levelEvents() { return static_cast<int>(events("player.changedLevel").size()); }
    // Attribution calls are recognised by the log line they leave, with the event name and its
    // parameters.
    bool attributed(const std::string& line) { return log->contains("AppsFlyer event " + line, LogType::Log); }

    // The active scene changes, as at every scene load.
    void changeScene() {
        // The check keeps a second call from registering the same name again.
        if (!SceneManager::isRegistered("ExperienceTestScene")) SceneManager::registerScene("ExperienceTestScene", [](Scene) {});
        SceneManager::loadScene("ExperienceTestScene");
        stepFrames(1);
    }
};

TEST_F(ExperienceTest, ANewProfileLevelsUpAtTheFirstStep) {
    start();
    ASSERT_EQ(gd->getPlayerLevel(), 1);
    ASSERT_EQ(gd->getPlayerXp(), 0);
    // The first step costs 3500 XP. 3499 leaves the player at level 1 with 1 XP missing, and the
    // next point fills the step, so the level rises and the rest falls back to 0.
    gd->addXp(3499);
    EXPECT_EQ(gd->getPlayerLevel(), 1);
    EXPECT_EQ(gd->getPlayerXp(), 3499);
    EXPECT_FLOAT_EQ(gd->getPlayerLevelProgress(), 3499.0f / 3500.0f);
    EXPECT_EQ(gd->getRemainingXpToLevelUp(), 1);
    gd->addXp(1);
    EXPECT_EQ(gd->getPlayerLevel(), 2);
    EXPECT_EQ(gd->getPlayerXp(), 0);
    EXPECT_EQ(gd->GetExperience(), 3500);
    EXPECT_EQ(gd->GetCurrentRankStartProgress(), 3500);
    // The target is 4000, the length of the step now being climbed, and not the running total of
    // 7500.
    EXPECT_EQ(gd->GetCurrentRankTargetProgress(), 4000);
    EXPECT_FALSE(gd->isSavePending()) << "addXp leaves the save to its caller";
}

TEST_F(ExperienceTest, OneGainAcrossSeveralLevelsReportsEveryLevel) {
    start();
    signInToGameServices();
    profile().highestCompletedLevelIndex = 2;
    int levelChanged = 0, xpChanged = 0;
    gd->PlayerLevelChanged.add([&] { ++levelChanged; });
    gd->PlayerXpChanged.add([&] { ++xpChanged; });

    // 3500 + 4000 uses up the first two steps exactly, which takes the player from level 1 to
    // level 3 with nothing left over.
    gd->addXp(7500);
    EXPECT_EQ(gd->getPlayerLevel(), 3);
    EXPECT_EQ(gd->getPlayerXp(), 0);
    auto reports = events("player.changedLevel");
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].keys, std::vector<std::string>({"playerLevel", "topMission"}));
    EXPECT_EQ(reports[0].payload["playerLevel"], "2");
    EXPECT_EQ(reports[1].payload["playerLevel"], "3");
    // The index set above is 2, and the report counts missions from 1, hence "3".
    EXPECT_EQ(reports[1].payload["topMission"], "3");
    EXPECT_EQ(platform::GameServicesSDK::bestScore(SocialManager::kPlayerLevelLeaderboardId), 3);
    EXPECT_EQ(levelChanged, 1) << "one notification per call, however many levels";
    EXPECT_EQ(xpChanged, 1);

    // Reaching level 5 unlocks its achievement on the way.
    gd->addXp(4900 + 6300);
    EXPECT_EQ(gd->getPlayerLevel(), 5);
    EXPECT_TRUE(platform::GameServicesSDK::unlockedAchievements().count("achievement_player_level_5"));

    // Ten points change no level, so this call raises only the XP notification.
    gd->addXp(10);
    EXPECT_EQ(levelChanged, 2);
    EXPECT_EQ(xpChanged, 3) << "raised on every call";
}

TEST_F(ExperienceTest, AttributionNamesTheLevelReachedAndOnlyMilestonesItLandsOn) {
    start();
    gd->PlayerLevelChanged.add([] {});
    profile().level = 4;
    // The gain ends on level 6 with no rest. The event names only that final level, and the
    // milestone for level 5 is not sent because the gain passes over it.
    gd->addXp(6300 + 7700);  // to level 6, past 5
    EXPECT_EQ(gd->getPlayerLevel(), 6);
    EXPECT_TRUE(attributed("af_level_achieved af_level=6"));
    EXPECT_FALSE(attributed("af_level_achieved af_level=5"));
    EXPECT_FALSE(attributed("af_level_5"));

    // Without clearing, lines logged by the first gain could decide the checks on the second one.
    log->clear();
    profile().level = 4;
    profile().xpRest = 0;
    gd->addXp(6300);  // exactly level 5
    EXPECT_TRUE(attributed("af_level_achieved af_level=5"));
    EXPECT_TRUE(attributed("af_level_5"));
}

TEST_F(ExperienceTest, LevelUpReportsGoOutWhenNothingListens) {
    start();
    ASSERT_TRUE(gd->PlayerLevelChanged.empty());  // as in a mission
    profile().level = 9;
    // This is the exact length of the step from level 9 to level 10, so the gain lands on a
    // milestone.
    gd->addXp(13300);
    EXPECT_EQ(gd->getPlayerLevel(), 10);
    EXPECT_EQ(levelEvents(), 1);
    EXPECT_TRUE(attributed("af_level_achieved af_level=10"));
    EXPECT_TRUE(attributed("af_level_10"));
}

TEST_F(ExperienceTest, NegativeAmountsTakeXpBackInsideTheLevelOnly) {
    start();
    profile().level = 3;
    profile().xpRest = 100;
    int xpChanged = 0;
    gd->PlayerXpChanged.add([&] { ++xpChanged; });
    // 100 - 40 leaves 60. Taking 300 more would give -240, but the rest stops at 0 and level 3 is
    // kept. Both calls still raise the XP notification, and neither sends a level report.
    gd->addXp(-40);
    EXPECT_EQ(gd->getPlayerXp(), 60);
    gd->addXp(-300);
    EXPECT_EQ(gd->getPlayerLevel(), 3);
    EXPECT_EQ(gd->getPlayerXp(), 0);
    EXPECT_GE(gd->getPlayerLevelProgress(), 0.0f);
    EXPECT_EQ(xpChanged, 2);
    EXPECT_EQ(levelEvents(), 0);
}

TEST_F(ExperienceTest, TheTableContinuesBeyondItsEndWithTheGrowthFactor) {
    start();
    const std::vector<int>& table = gd->getPlayerExperience();
    ASSERT_EQ(table, GameData::defaultPlayerExperience());
    ASSERT_EQ(table.size(), 30u);
    // Entry i is the cost of going from level i + 1 to level i + 2, so index 3 leads from level 4
    // to level 5, and the 30 entries together reach level 31.
    EXPECT_EQ(table[3], 6300);
    EXPECT_EQ(table.back(), 42700);

    // The second number is the total XP needed to stand on the level, the third the length of the
    // single step that leads up to it.
    struct Case {
        int level;
        int onLevel;
        int toLevel;
    };
    const int sum30 = std::accumulate(table.begin(), table.end(), 0);
    // Past the table each step is the previous one times 1.05, cut to a whole number. 44834 * 1.05
    // is 47075.7 and becomes 47075, and 47075 * 1.05 is 49428.75 and becomes 49428. The cut is
    // made at every step, so multiplying the last table entry by a power of the factor would give
    // other values.
    for (const Case& c : std::vector<Case>{{0, 0, 0},
                                           {1, 0, 0},
                                           {2, 3500, 3500},
                                           {3, 7500, 4000},
                                           {31, sum30, 42700},
                                           {32, sum30 + 44834, 44834},  // 42700 * 1.05 in float truncates
                                           {33, sum30 + 44834 + 47075, 47075},
                                           {34, sum30 + 44834 + 47075 + 49428, 49428}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(gd->GetExperienceOnLevel(c.level), c.onLevel);
        EXPECT_EQ(gd->GetExperienceToLevel(c.level, false, -1), c.toLevel);
    }
    // With the flag set, the steps between the two levels are added up: 32 to 33 costs 47075 and
    // 33 to 34 costs 49428.
    EXPECT_EQ(gd->GetExperienceToLevel(34, true, -2), 47075 + 49428);

    // addXp walks the extension too.
    profile().level = 31;
    // Level 31 is the first one past the table, so both steps come from the extension and 10 XP
    // remain.
    gd->addXp(44834 + 47075 + 10);
    EXPECT_EQ(gd->getPlayerLevel(), 33);
    EXPECT_EQ(gd->getPlayerXp(), 10);
    EXPECT_EQ(levelEvents(), 2);
}

TEST_F(ExperienceTest, FarLevelsSaturateInsteadOfWrapping) {
    start();
    // The growing steps soon add up to more than an int can hold. The total stops at INT32_MAX, as
    // a wrapped sum could turn negative and upset every comparison with it.
    EXPECT_EQ(gd->GetExperienceOnLevel(100000), INT32_MAX);
    EXPECT_GT(gd->GetExperienceToLevel(100000), 0);
    profile().level = 100000;
    // The largest possible gain at a far level must still leave a rest that is not negative.
    gd->addXp(INT32_MAX);
    EXPECT_GE(gd->getPlayerXp(), 0);
}

TEST_F(ExperienceTest, RemoteTablesAndFactorsApplyAndBadOnesFallBack) {
    // Numbers arrive as strings in the overlay. Two steps of 100 and 200 with a factor of 2
    // continue with 400 and 800.
    start(R"({"Player": {"Experience": "100,200", "InfiniteExpAddon": "2", "minimumPlayerLevelForEvents": "3"}})");
    EXPECT_EQ(gd->getPlayerExperience(), std::vector<int>({100, 200}));
    EXPECT_FLOAT_EQ(gd->getPlayerInfiniteExpAddon(), 2.0f);
    EXPECT_EQ(gd->GetExperienceToLevel(4), 400);
    EXPECT_EQ(gd->GetExperienceOnLevel(5), 100 + 200 + 400 + 800);
    // 1500 is the sum of those four steps, so the player stands on level 5 with no rest, which is
    // also above the remote minimum of 3 for events.
    gd->addXp(1500);
    EXPECT_EQ(gd->getPlayerLevel(), 5);
    EXPECT_EQ(gd->getPlayerXp(), 0);
    EXPECT_EQ(gd->GetMinimumLevelForEvents(), 3);
    EXPECT_TRUE(gd->AreEventsUnlocked());

    struct Case {
        const char* overlay;
        bool logsError;
    };
    // One bad entry rejects the whole list, so the default table comes back complete and "100" is
    // not kept from "100,abc". Text that is no list of numbers falls back without the step error,
    // while a zero or negative step logs it.
    for (const Case& c : std::vector<Case>{{R"({"Player": {"Experience": "100,abc"}})", false},
                                           {R"({"Player": {"Experience": ""}})", false},
                                           {R"({"Player": {"Experience": "100,0,50"}})", true},
                                           {R"({"Player": {"Experience": "-5"}})", true}}) {
        SCOPED_TRACE(c.overlay);
        log->clear();
        // The order matters: the file is written, the SDK reads it again, and only then does
        // updateXpVariable take the new table over. Reloading alone does not change the table in
        // use.
        Files::writeText((dataDir / platform::AnalyticsSDK::kOverlayFileName).string(), c.overlay);
        sdk->reloadRemoteResources();
        gd->updateXpVariable();
        EXPECT_EQ(gd->getPlayerExperience(), GameData::defaultPlayerExperience());
        EXPECT_FLOAT_EQ(gd->getPlayerInfiniteExpAddon(), GameData::kDefaultInfiniteExpAddon);
        EXPECT_EQ(log->containsError("holds a step of"), c.logsError);
    }
}

TEST_F(ExperienceTest, ARemoteChangeAppliesFromTheNextScene) {
    start();
    // The SDK object has to survive the scene change, or the reloaded values would be gone with
    // it.
    dontDestroyOnLoad(sdk->gameObject());
    EXPECT_EQ(gd->GetExperienceToLevel(2), 3500);
    Files::writeText((dataDir / platform::AnalyticsSDK::kOverlayFileName).string(),
                     R"({"Player": {"Experience": "10,20"}})");
    sdk->reloadRemoteResources();
    EXPECT_EQ(gd->GetExperienceToLevel(2), 3500) << "the table read stays until the scene changes";
    // The rank lists have not been read yet, and the link is set only once they are.
    EXPECT_FALSE(static_cast<bool>(SkillLinks::requiredRankNumber));
    changeScene();
    EXPECT_EQ(gd->GetExperienceToLevel(2), 10);
    // The rank lists were read with it, and skills now lock by rank.
    EXPECT_TRUE(static_cast<bool>(SkillLinks::requiredRankNumber));
    EXPECT_NE(gd->getDrovanLevels(), nullptr);
}

TEST_F(ExperienceTest, ChaptersByPositionAndByTheRunsMission) {
    start();
    const GalaxyCampaign* campaign = gd->getCampaign();
    ASSERT_NE(campaign, nullptr);
    ASSERT_GE(campaign->GetDefinedChaptersAmount(), 2);
    // Chapters are numbered from 1, which leaves 0 free to mean no chapter.
    EXPECT_EQ(gd->GetChapterNumber(campaign->GetChapter(1)), 1);
    EXPECT_EQ(gd->GetChapterNumber(campaign->GetChapter(2)), 2);
    EXPECT_EQ(gd->GetChapterNumber(nullptr), 0);

    // A planet-map run: by planet number (level index + 1); the first chapter has six planets.
    SessionData& run = gd->getSessionData();
    run.startedByCityMap = false;
    // Index 5 is planet 6, the last one of the first chapter, and index 6 is planet 7, the first
    // of the second.
    run.activeLevel = 5;
    EXPECT_EQ(gd->getCurrentChapterNumber(), 1);
    run.activeLevel = 6;
    EXPECT_EQ(gd->getCurrentChapterNumber(), 2);
    // A city-map run: by the mission's own chapter, whatever the level index says.
    run.startedByCityMap = true;
    // Index 0 would mean chapter 1 in a planet-map run, so the 2 expected below can only come from
    // the mission.
    run.activeLevel = 0;
    run.mission = Resources::load<Mission>("Config/Campaign/Missions/C2_C1");
    ASSERT_TRUE(run.mission);
    EXPECT_EQ(gd->getCurrentChapterNumber(), 2);
}

TEST_F(ExperienceTest, PreviewsWalkTheLevelsWithoutBooking) {
    start();
    // The arguments are the amount, the level and the rest inside that level.
    EXPECT_EQ(gd->getPlayerLevelAfterAdd(0, 5, 0), 5);
    // 3450 + 100 is 3550, which passes the 3500 step and leaves 50 XP on level 2. The progress
    // there is measured against the 4000 of the next step.
    EXPECT_EQ(gd->getPlayerLevelAfterAdd(100, 1, 3450), 2);
    EXPECT_EQ(gd->getPlayerRestXPAfterAdd(100, 1, 3450), 50);
    EXPECT_FLOAT_EQ(gd->getPlayerLevelProgressAfterAdd(100, 1, 3450), 50.0f / 4000.0f);
    EXPECT_EQ(gd->getPlayerLevelAfterAdd(7500, 1, 0), 3);
    // The previews work only on the values passed in, so the profile is still where it started.
    EXPECT_EQ(gd->getPlayerLevel(), 1);
    EXPECT_EQ(gd->getPlayerXp(), 0);
    EXPECT_EQ(levelEvents(), 0);
}

TEST_F(ExperienceTest, TheDeveloperLevelSetterResetsTheRest) {
    start();
    int levelChanged = 0, xpChanged = 0;
    gd->PlayerLevelChanged.add([&] { ++levelChanged; });
    gd->PlayerXpChanged.add([&] { ++xpChanged; });
    profile().xpRest = 77;
    gd->setPlayerLevelDebug(8);
    EXPECT_EQ(gd->getPlayerLevel(), 8);
    EXPECT_EQ(gd->getPlayerXp(), 0);
    // Setting the level it already has raises the XP notification once more but not the level one,
    // hence one against two.
    gd->setPlayerLevelDebug(8);
    EXPECT_EQ(levelChanged, 1);
    EXPECT_EQ(xpChanged, 2);
    // Levels start at 1, so 0 is turned into 1 and logged as an error.
    gd->setPlayerLevelDebug(0);
    EXPECT_EQ(gd->getPlayerLevel(), 1);
    EXPECT_TRUE(log->containsError("setPlayerLevelDebug"));
}

TEST_F(ExperienceTest, ClaimedRanksNotificationsAndMissionCount) {
    start();
    EXPECT_EQ(gd->getPlayerProgressionClaimedLevelNumber(), 1);
    gd->increasePlayerProgressionClaimedLevelNumber();
    EXPECT_EQ(gd->getPlayerProgressionClaimedLevelNumber(), 2);
    gd->setPlayerProgressionClaimedLevelNumber(9);
    EXPECT_EQ(profile().progressionClaimedRankNumber, 9);
    // The same name serves as getter without an argument and as setter with one.
    EXPECT_EQ(gd->RankNotificationShownNumber(), 1);
    gd->RankNotificationShownNumber(4);
    EXPECT_EQ(profile().rankNotificationShownNumber, 4);
    EXPECT_EQ(gd->getTotalMissionNo(), 0);
    // Despite its name this takes no value; each call adds one.
    gd->setTotalMissionNo();
    gd->setTotalMissionNo();
    EXPECT_EQ(gd->getTotalMissionNo(), 2);
    // Without a remote value the events open at level 7, so level 6 is the last one without them.
    profile().level = 6;
    EXPECT_FALSE(gd->AreEventsUnlocked());
    profile().level = 7;
    EXPECT_TRUE(gd->AreEventsUnlocked());
}

TEST_F(ExperienceTest, CoinDropRowsFollowTheLevel) {
    start();
    auto row = [](int level, float small) {
        CoinsValueAtPlayerLevel r;
        r.PlayerLevel = level;
        r.SmallCoinFrequency = small;
        return r;
    };
    gd->coinsValueAtPlayerLevels = {row(1, 0.1f), row(5, 0.5f), row(10, 1.0f)};
    struct Case {
        int level;
        int rowLevel;
    };
    // The row chosen is the last one whose level is not above the player's: level 4 still uses row
    // 1, level 9 uses row 5, and level 40 stays on row 10.
    for (const Case& c : std::vector<Case>{{1, 1}, {4, 1}, {5, 5}, {9, 5}, {10, 10}, {40, 10}}) {
        profile().level = c.level;
        EXPECT_EQ(gd->getCoinsValueFrequencies().PlayerLevel, c.rowLevel) << c.level;
    }
    // The player is still on level 40 from the last case. The row was looked up for that level, so
    // the new table has no effect until the level changes.
    gd->coinsValueAtPlayerLevels = {row(3, 0.3f)};
    EXPECT_EQ(gd->getCoinsValueFrequencies().PlayerLevel, 10) << "the cached row stays while the level does";
    // The table now begins at level 3. Levels 1 and 2 lie below its first row and get a row of
    // zeros.
    for (int level : {1, 2}) {
        profile().level = level;
        const CoinsValueAtPlayerLevel& r = gd->getCoinsValueFrequencies();
        EXPECT_EQ(r.PlayerLevel, 0);
        EXPECT_EQ(r.SmallCoinFrequency, 0.0f);
        EXPECT_EQ(r.LargeCoinFrequency, 0.0f);
    }
}

TEST_F(ExperienceTest, WithoutRowsOfItsOwnTheHubTakesTheDesignersCoinTable) {
    start();
    ASSERT_TRUE(gd->coinsValueAtPlayerLevels.empty());
    // The first request fills the empty list, which is why its size is checked only afterwards.
    const CoinsValueAtPlayerLevel& first = gd->getCoinsValueFrequencies();
    EXPECT_EQ(first.PlayerLevel, 1);
    EXPECT_GT(first.SmallCoinFrequency, first.LargeCoinFrequency);
    ASSERT_GE(gd->coinsValueAtPlayerLevels.size(), 2u);
    // The levels must rise strictly, as a lookup for the last row not above the player needs
    // sorted rows without duplicates.
    for (std::size_t i = 1; i < gd->coinsValueAtPlayerLevels.size(); ++i)
        EXPECT_LT(gd->coinsValueAtPlayerLevels[i - 1].PlayerLevel, gd->coinsValueAtPlayerLevels[i].PlayerLevel);
    EXPECT_FALSE(log->count(LogType::Error));
}

TEST_F(ExperienceTest, CardsAllowAnItemLevelByTheCommonRow) {
    start();
    GameObject* go = GameObject::create("RarityConfig");
    auto* rarities = go->addComponent<RarityConfig>();
    RaritySpecs common;
    common.id = RarityIds::COMMON;
    common.CardsRequiredForLevel = {2, 4, 10};
    rarities->specs = {common};
    // A token id that is not known takes the price list of the common rarity.
    ASSERT_EQ(gd->getPriceListForToken("anything"), &rarities->specs[0]);
    struct Case {
        int cards;
        int level;
    };
    // The card counts are thresholds on the cards held and are not added up. Ten cards reach level
    // 3 because the third threshold is 10; if the costs were summed to 2, 6 and 16, they would
    // stop at level 2.
    for (const Case& c : std::vector<Case>{{0, 0}, {1, 0}, {2, 1}, {9, 2}, {10, 3}, {500, 3}}) {
        // addTokens adds to what is already held, so the tokens are cleared to start each case
        // from zero.
        profile().tokens.clear();
        gd->addTokens("GRENADE", c.cards);
        EXPECT_EQ(gd->getAllowedItemLevel("GRENADE"), c.level) << c.cards;
    }
}

TEST_F(ExperienceTest, PerIdListsReadZeroForMissingRecordsAndMergeByTheLargerValue) {
    using L = std::vector<SavedLevel<std::string>>;
    L local{{"a", 3}};
    const L cloud{{"a", 5}, {"b", 1}};
    // The merge writes into the first list. "a" takes the larger value, 5, and "b" is appended
    // because the first list lacks it. The second merge offers only 2 for "a" and changes nothing.
    GameData::mergeLists(&local, &cloud);
    EXPECT_EQ(local, (L{{"a", 5}, {"b", 1}}));
    const L lowerCloud{{"a", 2}};
    GameData::mergeLists(&local, &lowerCloud);
    EXPECT_EQ(GameData::getPlayerLevelItemValue(&local, std::string("a")), 5);

    EXPECT_EQ(GameData::getPlayerLevelItemValue(&local, std::string("zzz")), 0);
    EXPECT_EQ(GameData::getPlayerLevelItem(&local, std::string("zzz")), nullptr);
    // The first increase creates the missing record. The second brings 4 down to -2, so these
    // values are not held at zero.
    GameData::increasePlayerLevelItemValue(&local, std::string("c"), 4);
    GameData::increasePlayerLevelItemValue(&local, std::string("c"), -6);
    EXPECT_EQ(GameData::getPlayerLevelItemValue(&local, std::string("c")), -2);
    GameData::addPlayerLevelItem(&local, std::string("d"), 9);
    EXPECT_EQ(local.back(), (SavedLevel<std::string>{"d", 9}));
    // A missing list is no list.
    GameData::addPlayerLevelItem<std::string>(nullptr, "e", 1);
    EXPECT_EQ(GameData::getPlayerLevelItemValue<std::string>(nullptr, "e"), 0);

    std::vector<SavedLevel<EnemyIds>> kills;
    // The none id is counted like other ids, and enum keys work through the same templates as
    // strings.
    GameData::increasePlayerLevelItemValue(&kills, EnemyIds::ENEMY_NONE, 1);
    EXPECT_EQ(GameData::getPlayerLevelItemValue(&kills, EnemyIds::ENEMY_NONE), 1);
}

TEST_F(ExperienceTest, RankListsLoadForTheConfiguredVariantAndLockSkillsByRank) {
    start();
    DrovanLevels* main = gd->getDrovanLevels();
    ASSERT_NE(main, nullptr);
    ASSERT_NE(gd->getDrovanLevelsInfinite(), nullptr);
    EXPECT_EQ(main->count(), 20);
    EXPECT_GT(gd->getDrovanLevelsInfinite()->count(), 0);
    EXPECT_FALSE(log->count(LogType::Error)) << "the shipped rank lists load cleanly";

    DrovanSkills* skills = gd->getSkills();
    ASSERT_NE(skills, nullptr);
    Skill* minefield = skills->findSkill("MINEFIELD");
    ASSERT_NE(minefield, nullptr);
    const int rank = main->GetSkilLRequiredRankNumber(*minefield);
    EXPECT_GT(rank, 1);
    // The 0 means that no rank in the list rewards this skill.
    EXPECT_EQ(main->GetSkilLRequiredRankNumber(*skills->findSkill("GRENADE")), 0) << "a starter skill";
    // The lock compares the claimed rank with the required one: one rank short keeps the skill
    // locked, and reaching the rank itself opens it.
    gd->setPlayerProgressionClaimedLevelNumber(rank - 1);
    EXPECT_TRUE(minefield->IsLocked());
    gd->setPlayerProgressionClaimedLevelNumber(rank);
    EXPECT_FALSE(minefield->IsLocked());
    // Every skill a rank rewards is a skill of the registry.
    for (const Rank& r : main->Levels) {
        // The cast gives null for ranks that reward something else or nothing, so only skill
        // rewards are checked.
        if (auto* s = dynamic_cast<const PlayerRewardSkill*>(r.Reward.get())) {
            EXPECT_NE(s->Skill.get(), nullptr);
        }
    }
}

TEST_F(ExperienceTest, AMissingVariantLeavesTheMainListEmpty) {
    // No list can be loaded for this variant. The error names the path that was tried, and the
    // infinite list loads independently of it.
    start(R"({"Ranks": {"ConfigVariant": "Z"}})");
    EXPECT_EQ(gd->getDrovanLevels(), nullptr);
    EXPECT_TRUE(log->containsError("Config/PlayerLevels/VariantZ/AllDrovanLevelsZ"));
    EXPECT_NE(gd->getDrovanLevelsInfinite(), nullptr);
    EXPECT_FALSE(static_cast<bool>(SkillLinks::requiredRankNumber)) << "no list, no rank lock";
}

TEST_F(ExperienceTest, TheRankLinkGoesWithTheHub) {
    start();
    ASSERT_NE(gd->getDrovanLevels(), nullptr);
    EXPECT_TRUE(static_cast<bool>(SkillLinks::requiredRankNumber));
    // The link is static and would outlive the hub, so the hub's destruction has to clear it, or
    // later lock checks would reach into a destroyed object.
    destroyImmediate(gd->gameObject());
    EXPECT_FALSE(static_cast<bool>(SkillLinks::requiredRankNumber));
}

TEST_F(ExperienceTest, RankRewardsReadEveryKindAndGrantCurrencyQuietly) {
    start();
    DrovanLevels list;
    // A null reward and an unknown kind both give a rank without a reward. Skipping them would
    // shift the number of every later rank. Only the unknown kind logs an error.
    ASSERT_TRUE(list.loadFromJson(R"({"Levels": [
        {"Reward": null},
        {"Reward": {"kind": "PlayerRewardHC", "HCAmount": 20, "Icon": "gems"}},
        {"Reward": {"kind": "PlayerRewardSC", "SCAmount": 300}},
        {"Reward": {"kind": "PlayerRewardMystery"}},
        {"Reward": {"kind": "PlayerRewardSkill", "Skill": "Config/Skills/Gear/Decoy",
                    "AlternateReward": {"kind": "PlayerRewardSC", "SCAmount": 50}}},
        {"Reward": {"kind": "PlayerRewardSkill", "Skill": "Config/Skills/Gear/Decoy"}},
        {"Reward": {"kind": "PlayerRewardUnlockEvents"}},
        {"Reward": {"kind": "PlayerRewardChest", "Chest": "Config/TokenCurrencyChests/COMMON_CHEST"}}
    ]})"));
    // The list is parsed directly from text here, so the test makes this call itself.
    list.onLoaded();
    ASSERT_EQ(list.count(), 8);
    EXPECT_EQ(list.Levels[0].Reward, nullptr);
    EXPECT_EQ(list.Levels[3].Reward, nullptr);
    EXPECT_TRUE(log->containsError("PlayerRewardMystery"));
    EXPECT_STREQ(list.Levels[7].Reward->kind(), "PlayerRewardChest");
    Skill* decoy = gd->getSkills()->findSkill("DECOY");
    ASSERT_NE(decoy, nullptr);
    // Two ranks reward this skill, at indexes 4 and 5. Ranks count from 1, so the earlier one is
    // rank 5.
    EXPECT_EQ(list.GetSkilLRequiredRankNumber(*decoy), 5) << "the first rank that rewards a skill";

    list.Levels[1].Reward->Claim();
    list.Levels[2].Reward->Claim();
    EXPECT_EQ(gd->getGems(), 20);
    EXPECT_EQ(gd->getCoins(), 300);
    EXPECT_TRUE(events("economy.currencyGiven").empty()) << "rank rewards send no currency-given event";

    // The skill reward: the alternate one while the skill was bought before its rank.
    auto* skillReward = dynamic_cast<PlayerRewardSkill*>(list.Levels[4].Reward.get());
    ASSERT_NE(skillReward, nullptr);
    // While this record exists, claiming pays the alternate reward: 300 + 50 makes 350 coins, and
    // the skill is not added to the bought list.
    gd->AddBoughtBeforeUnlockSkillId("DECOY");
    EXPECT_TRUE(skillReward->shouldShowAlternateReward());
    skillReward->Claim();
    EXPECT_EQ(gd->getCoins(), 350);
    EXPECT_TRUE(gd->GetBoughtSkillsIds().empty());
    // With the record gone, the same reward object grants the skill itself, so the choice is made
    // at each claim and not stored in the reward.
    profile().boughtBeforeUnlockSkillsIds.clear();
    skillReward->Claim();
    EXPECT_EQ(gd->GetBoughtSkillsIds(), std::vector<std::string>({"DECOY"}));
    EXPECT_TRUE(gd->isSavePending());

    // Written back in the same form.
    DrovanLevels copy;
    // The count stays at 8 after the round trip, so ranks without a reward are written out as well
    // and the numbering holds.
    ASSERT_TRUE(copy.loadFromJson(Json::toJson(list)));
    ASSERT_EQ(copy.count(), 8);
    auto* hc = dynamic_cast<PlayerRewardHC*>(copy.Levels[1].Reward.get());
    ASSERT_NE(hc, nullptr);
    EXPECT_EQ(hc->HCAmount, 20);
    EXPECT_EQ(hc->Icon, "gems");
    auto* alt = dynamic_cast<PlayerRewardSkill*>(copy.Levels[4].Reward.get());
    ASSERT_NE(alt, nullptr);
    // The skill is written as its resource path, and the nested alternate reward keeps its own
    // kind, which lets the cast below succeed.
    EXPECT_EQ(alt->Skill.path(), "Config/Skills/Gear/Decoy");
    ASSERT_NE(dynamic_cast<PlayerRewardSC*>(alt->AlternateReward.get()), nullptr);
}

} // namespace
} // namespace hm::game::test
