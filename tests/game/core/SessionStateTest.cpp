/*
 * Exercises the per-run session state kept by GameData: how a run is set up, what play adds to it,
 * and what a reset clears. A set-up seeds the shared random generator, records mission and level,
 * and stores difficulty factors per multiplier type under an owner key, whose product the getters
 * return. Most tests follow one path: build a small campaign in code, start a profile, set up a
 * run, then read the getters back. Order matters, because a set-up resets counters and drops
 * existing pools. A second, smaller fixture repeats the set-up over the authored campaign instead.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/math/Random.h"
#include "game/core/EnemyConfig.h"
#include "game/core/PoolConfig.h"
#include "game/enemies/EliteEnemyHandler.h"
#include "tests/game/core/SessionTestSupport.h"

namespace hm::game {
namespace {

// The next three draws of the engine's shared generator.
std::vector<int> nextDraws() {
    // Reading advances the generator, so a second call returns later draws, not the same three.
    std::vector<int> draws;
    for (int i = 0; i < 3; ++i) draws.push_back(Random::range(0, 1'000'000));
    return draws;
}

// Reseeds the shared generator as a side effect. A test must therefore store the draws that follow
// a set-up before calling this, or it would compare this seed's sequence with itself.
std::vector<int> drawsForSeed(int seed) {
    Random::initState(seed);
    return nextDraws();
}

class SessionStateTest : public test::SessionFixture {
protected:
    // A campaign whose enemy-health curve climbs from 1 at level 0 to 2 at level 8 (1.5 at 4)
    // and whose damage curve is 1.25 everywhere.
    void buildCurvedCampaign() {
        // The two elite curves are left as they come, so tests can tell a normal factor from an
        // elite one by its value.
        campaign.EasyModeMultipliers.EnemyHealthMultiplier = AnimationCurve::linear(0.0f, 1.0f, 8.0f, 2.0f);
        campaign.EasyModeMultipliers.EnemyDamageMultiplier = AnimationCurve{Keyframe(0.0f, 1.25f)};
        // Six planets in the first chapter and two in the second give eight defined missions.
        // getDefinedMission counts from 1 while levels count from 0, so mission 5 is level 4.
        build({chapter("A", 6, 3), chapter("B", 2, 2)});
    }

    // Makes a one-row table whose resource path matches the template registered just before, so
    // that createPools has something to instantiate. The pool starts with 2 objects, which is why
    // growing it by 1 is later reported as size 3.
    PoolConfig* makePoolTable() {
        Resources::registerTemplate("Tests/Session/Box", [] { return GameObject::create("Box"); });
        PoolSpecs row;
        row.id = PoolIds::POOLED_GROUND_EXPLOSION;
        row.resourcePath = "Tests/Session/Box";
        row.poolSize = 2;
        row.initialPoolSize = 2;
        row.SetName();
        auto* table = GameObject::create("PoolConfig")->addComponent<PoolConfig>();
        table->specs = {row};
        return table;
    }

    // The xp argument is the base payment per kill, before any experience curve is applied.
    EnemyConfig* makeEnemyTable(int xp) {
        EnemySpecs row;
        row.id = EnemyIds::ENEMY_ZOMBIE_PLAIN;
        row.xp = xp;
        row.SetName();
        auto* table = GameObject::create("EnemyConfig")->addComponent<EnemyConfig>();
        table->specs = {row};
        return table;
    }

    // Counters and flags that a set-up must reset.
    void dirtyTheRun() {
        // Writes through the live session object, with values that differ from those a fresh run
        // has, so a field that the set-up forgets shows up in the test. The previous-level flag in
        // the last line is the exception: the planet set-up is expected to keep it.
        SessionData& s = gd->getSessionData();
        s.attackButtonUse = 5;
        s.enemyKillCount = 3;
        s.skillIndex1ButtomUse = 2;
        s.withoutShootingFromGun = false;
        s.goblinStatus = "busy";
        s.startedByCityMap = true;
        s.difficultyLevel = 9;
        s.tournament = Tournament{};
        gd->CompletedCurrentLevelFirstTime = true;
        gd->setIsPlayingPreviousCompletedLevel(true);
    }
};

TEST_F(SessionStateTest, PlanetMapSetUpReadsTheCurvesAtTheLevelTimesTheRemoteFactors) {
    // The remote resource is loaded before the run is set up, since the set-up multiplies its
    // factors in. The numbers arrive as strings.
    startRemote(R"({"Campaign": {"EnemyHealthMultiplier": "2", "EnemyDamageMultiplier": "0.8"}})");
    buildCurvedCampaign();
    startProfile();
    PoolConfig* pools = makePoolTable();
    // Builds the pool first so that the last check of this test can show the set-up releasing it.
    PoolConfig::createPools();
    ASSERT_TRUE(pools->pool.has_value());
    dirtyTheRun();
    Mission* level = campaign.getDefinedMission(5);

    gd->setSessionDataForLevel(4, level);

    // Stored in a variable on purpose. Inside EXPECT_EQ the order in which the two arguments are
    // evaluated is unspecified, so drawsForSeed could reseed before these draws were taken.
    const std::vector<int> afterSetUp = nextDraws();
    EXPECT_EQ(afterSetUp, drawsForSeed(4));
    // The curve gives 1 + 4/8 = 1.5 at level 4, and the remote factor 2 doubles it to 3.0.
    EXPECT_FLOAT_EQ(gd->getHealthDifficultyMultiplier(), 3.0f);
    // Neither an elite curve nor an elite remote factor was given, and the result is the neutral
    // 1.
    EXPECT_FLOAT_EQ(gd->getEliteHealthDifficultyMultiplier(), 1.0f);
    EXPECT_FLOAT_EQ(gd->getDamageDifficultyMultiplier(), 1.0f);  // 1.25 x 0.8
    EXPECT_FLOAT_EQ(gd->getEliteDamageDifficultyMultiplier(), 1.0f);
    // Each multiplier type must hold exactly one entry, filed under the hub's own key. Clearing
    // the extra factors later relies on that entry being the first in its list.
    for (MultiplierType type : {MultiplierType::EnemyHealth, MultiplierType::EliteEnemyHealth,
                                MultiplierType::EnemyDamage, MultiplierType::EliteEnemyDamage}) {
        const auto& factors = gd->getDifficultyMultipliers(type);
        ASSERT_EQ(factors.size(), 1u);
        EXPECT_EQ(factors[0].first, gd->difficultyOwnerKey());
    }
    EXPECT_EQ(gd->getSessionLevelSeed(), 4);
    EXPECT_EQ(gd->getSessionLevel(), 4);
    EXPECT_EQ(gd->GetSessionDifficulty(), 4);
    EXPECT_EQ(gd->GetCurrentMission(), level);
    EXPECT_EQ(gd->getReturningFromLevelState(), LevelEndState::STATE_FAILED);
    EXPECT_FALSE(gd->IsSessionStartedByCityMap());
    EXPECT_FALSE(gd->isLiveEventSession());
    EXPECT_FALSE(gd->CompletedCurrentLevelFirstTime);
    EXPECT_TRUE(gd->isPlayingPreviousCompletedLevel());  // the play button sets it; a reset keeps it
    EXPECT_EQ(gd->getAttackButtonUse(), 0);
    EXPECT_EQ(gd->getSessionKillCount(), 0);
    EXPECT_EQ(gd->getItemUsed(1), 0);
    EXPECT_TRUE(gd->isWithoutShootingFromGun());
    EXPECT_EQ(gd->getSessionGoblinStatus(), "empty");
    EXPECT_FALSE(pools->pool.has_value());
}

// The overload that takes just a mission is the city-map path. Its seed is the string hash of the
// mission id, and its difficulty is the number of completed city missions rather than a level
// index.
TEST_F(SessionStateTest, CityMapSetUpSeedsWithTheMissionIdAndReadsTheCurvesAtTheCompletedCount) {
    // The factor 2 is present only to be ignored: if it were applied, the health product below
    // would be 3.0 instead of 1.5.
    startRemote(R"({"Campaign": {"EnemyHealthMultiplier": "2"}})");
    campaign.EasyModeMultipliers.EnemyHealthMultiplier = AnimationCurve::linear(0.0f, 1.0f, 4.0f, 2.0f);
    build({chapter("A", 1, 3)});
    startProfile();
    // The ids come from the chapter helper, which names city missions by tag and position. Two
    // completions make the difficulty 2, and the curve, rising from 1 to 2 over four steps, gives
    // 1 + 2/4 = 1.5.
    gd->SetLevelAsCompleted(find("A_C1"));
    gd->SetLevelAsCompleted(find("A_C2"));
    Mission* abc = mission("abc");
    dirtyTheRun();

    gd->setSessionDataForLevel(abc);

    const std::vector<int> afterSetUp = nextDraws();
    EXPECT_EQ(afterSetUp, drawsForSeed(1099313834));
    // The same number stands beside "abc" in the string hash cases below, so a change to the hash
    // must be made in both places. It would also change the random sequence of city missions.
    EXPECT_EQ(gd->getSessionLevelSeed(), 1099313834);
    EXPECT_EQ(gd->GetSessionDifficulty(), 2);
    EXPECT_FLOAT_EQ(gd->getHealthDifficultyMultiplier(), 1.5f);  // no remote factor on the city map
    EXPECT_TRUE(gd->IsSessionStartedByCityMap());
    EXPECT_EQ(gd->getSessionLevel(), 0);
    EXPECT_EQ(gd->GetCurrentMission(), abc);
    EXPECT_EQ(gd->getReturningFromLevelState(), LevelEndState::STATE_FAILED);
    EXPECT_EQ(gd->getAttackButtonUse(), 0);
    // dirtyTheRun left a tournament in the session; the set-up must drop it, or the run would pass
    // for a live event.
    EXPECT_EQ(gd->getSessionTournament(), nullptr);
}

// The hash works on UTF-16 units, while the test strings are UTF-8, so the text is converted
// first. The accented letter is two bytes but one unit, and the last string needs its explicit
// length, because a plain literal would already stop at the zero byte.
TEST_F(SessionStateTest, StringHashFoldsEvenAndOddUtf16UnitsSeparately) {
    struct Case {
        std::string text;
        std::int32_t hash;
    };
    const std::vector<Case> cases = {
        {"abc", 1099313834},
        {"", 371857150},
        {"a", 372029373},
        {"ab", 1093630535},
        {"C1_C3", 861747581},
        {"\xC3\xA9", 372029253},              // one code unit
        {"a\xF0\x9F\x98\x80", 923825468},     // a surrogate pair: two code units
        {std::string("a\0bc", 4), 372029373},  // a zero unit ends the text
    };
    for (const Case& c : cases) EXPECT_EQ(GameData::stringHash(c.text), c.hash) << c.text;
}

// League index 3 picks the fourth entry of each comma-separated list: 1.5 for health, 2.5 for
// elite health and 3 for elite damage. The damage list has three entries, so that lookup falls
// back to 1 and logs an error.
TEST_F(SessionStateTest, LiveEventSetUpTakesTheLeagueEntriesAndFallsBackToOneWhenAnEntryIsMissing) {
    startRemote(R"({"Tournament12": {"EnemyHealthMultiplierPerLeague": "1,1.1,1.2,1.5,1.8",
                                     "EliteEnemyHealthMultiplierPerLeague": "2,2,2,2.5",
                                     "EnemyDamageMultiplierPerLeague": "1,1.2,1.4",
                                     "EliteEnemyDamageMultiplierPerLeague": "1,1,1,3"}})");
    build({chapter("A", 1)});
    startProfile();
    // The league index is stored per game mode and has to be in place before the set-up reads the
    // lists.
    gd->setTournamentLeagueIndex(TournamentGameMode::HORDE, 3);
    Mission* eventMission = mission("HORDE_1", MissionType::LiveEvent);
    Tournament tournament;
    tournament.tournamentId = 12;
    tournament.gameMode = TournamentGameMode::HORDE;
    // Wider than 32 bits, so the seed must be cut down: 12 + 0x1FFFFFFF8 is 0x200000004, whose low
    // 32 bits are 4. The level passed below is 0, so a seed of 4 can only come from the
    // tournament.
    tournament.startTimestamp = 0x1'FFFF'FFF8;  // low 32 bits: 0xFFFFFFF8
    tournament.mission = eventMission;

    gd->setSessionDataForLevel(0, eventMission, &tournament);
    gd->setSessionLiveEvent(tournament);

    EXPECT_FLOAT_EQ(gd->getHealthDifficultyMultiplier(), 1.5f);
    EXPECT_FLOAT_EQ(gd->getEliteHealthDifficultyMultiplier(), 2.5f);
    EXPECT_FLOAT_EQ(gd->getDamageDifficultyMultiplier(), 1.0f);
    EXPECT_FLOAT_EQ(gd->getEliteDamageDifficultyMultiplier(), 3.0f);
    EXPECT_TRUE(log->containsError(
        "Missing SWRVE attribute EnemyDamageMultiplierPerLeague in Tournament12 resource. Defaulting to 1."));
    // The health list does have a fourth entry, so just the short list may be reported.
    EXPECT_FALSE(log->containsError("Missing SWRVE attribute EnemyHealthMultiplierPerLeague"));
    ASSERT_TRUE(gd->isLiveEventSession());
    EXPECT_EQ(gd->getSessionTournament()->tournamentId, 12);
    // 12 + 0xFFFFFFF8 wraps to 4.
    EXPECT_EQ(gd->getSessionLevelSeed(), 4);
}

TEST_F(SessionStateTest, AMissionTypeWithoutDifficultySourceLeavesTheRunResetWithoutFactors) {
    build({chapter("A", 1)});
    startProfile();
    // A normal run first, so that there are factors for the second set-up to remove; otherwise the
    // empty list checked below would prove nothing.
    gd->setSessionDataForLevel(0, campaign.GetFirstMission());
    // The cast makes a mission type that the set-up has no difficulty rule for. It is expected to
    // log the problem and still return normally with the run reset.
    Mission* odd = mission("ODD", static_cast<MissionType>(7));
    dirtyTheRun();

    gd->setSessionDataForLevel(3, odd);

    EXPECT_TRUE(log->containsError("argument out of range"));
    EXPECT_TRUE(gd->getDifficultyMultipliers(MultiplierType::EnemyHealth).empty());
    // dirtyTheRun put 9 here, so 0 shows that the reset took place even though no difficulty could
    // be worked out. The level, 3, is still recorded.
    EXPECT_EQ(gd->GetSessionDifficulty(), 0);
    EXPECT_EQ(gd->getSessionLevel(), 3);
    EXPECT_EQ(gd->getReturningFromLevelState(), LevelEndState::STATE_FAILED);
    EXPECT_EQ(gd->getAttackButtonUse(), 0);
}

// Factors are kept per type and owner. A new owner multiplies the product (2.0 x 1.2 = 2.4), while
// the same owner again replaces its own entry (2.0 x 1.5 = 3.0, not 3.6). A duration of 0 means
// that the factor does not expire.
TEST_F(SessionStateTest, FactorsOfSeveralOwnersMultiplyAndOnlyTheSetUpsSurviveTheSceneStart) {
    startProfile();
    const int base = gd->difficultyOwnerKey();
    // Any key other than the hub's own would do. The base factors have to be added first, because
    // the clearing call keeps the first entry of each type, whoever owns it.
    const int wave = base + 1000;
    gd->addOrChangeDifficultyMultiplier(MultiplierType::EnemyHealth, base, 2.0f, 0.0f);
    gd->addOrChangeDifficultyMultiplier(MultiplierType::EnemyDamage, base, 1.5f, 0.0f);

    gd->addOrChangeDifficultyMultiplier(MultiplierType::EnemyHealth, wave, 1.2f, 0.0f);
    EXPECT_FLOAT_EQ(gd->getHealthDifficultyMultiplier(), 2.4f);
    gd->addOrChangeDifficultyMultiplier(MultiplierType::EnemyHealth, wave, 1.5f, 0.0f);
    EXPECT_FLOAT_EQ(gd->getHealthDifficultyMultiplier(), 3.0f);
    gd->addOrChangeDifficultyMultiplier(MultiplierType::EnemyDamage, wave, 2.0f, 0.0f);
    EXPECT_FLOAT_EQ(gd->getDamageDifficultyMultiplier(), 3.0f);
    // A kind nobody set multiplies nothing: 1.
    gd->ClearAllMultipliersBesidesFirstOne();
    EXPECT_FLOAT_EQ(gd->getHealthDifficultyMultiplier(), 2.0f);
    EXPECT_FLOAT_EQ(gd->getDamageDifficultyMultiplier(), 1.5f);
    EXPECT_FLOAT_EQ(gd->getEliteHealthDifficultyMultiplier(), 1.0f);
    EXPECT_EQ(gd->getDifficultyMultipliers(MultiplierType::EnemyHealth).size(), 1u);
}

TEST_F(SessionStateTest, BeforeAnySetUpEveryProductIsOne) {
    startProfile();
    EXPECT_FLOAT_EQ(gd->getHealthDifficultyMultiplier(), 1.0f);
    EXPECT_FLOAT_EQ(gd->getEliteHealthDifficultyMultiplier(), 1.0f);
    EXPECT_FLOAT_EQ(gd->getDamageDifficultyMultiplier(), 1.0f);
    EXPECT_FLOAT_EQ(gd->getEliteDamageDifficultyMultiplier(), 1.0f);
}

// The product is stored and recomputed on a change to the factors, not on each read. Clearing the
// run empties the lists but leaves 2.0 in place; the next factor recomputes from the list, giving
// 1.5 and not 3.0.
TEST_F(SessionStateTest, ClearingTheRunEmptiesTheFactorsButKeepsTheProductsUntilTheNextChange) {
    startProfile();
    gd->addOrChangeDifficultyMultiplier(MultiplierType::EnemyHealth, 1, 2.0f, 0.0f);
    gd->clearSessionData();
    EXPECT_TRUE(gd->getDifficultyMultipliers(MultiplierType::EnemyHealth).empty());
    EXPECT_FLOAT_EQ(gd->getHealthDifficultyMultiplier(), 2.0f);
    gd->addOrChangeDifficultyMultiplier(MultiplierType::EnemyHealth, 2, 1.5f, 0.0f);
    EXPECT_FLOAT_EQ(gd->getHealthDifficultyMultiplier(), 1.5f);
}

TEST_F(SessionStateTest, ATimedFactorCountsAtOnceAndLeavesAfterItsScaledDuration) {
    startProfile();
    gd->addOrChangeDifficultyMultiplier(MultiplierType::EliteEnemyDamage, 1, 2.0f, 0.0f);
    // Owner 2 has a duration of 5 game seconds, so the product is 2 x 3 = 6 until it runs out and
    // 2 afterwards.
    gd->addOrChangeDifficultyMultiplier(MultiplierType::EliteEnemyDamage, 2, 3.0f, 5.0f);
    EXPECT_FLOAT_EQ(gd->getEliteDamageDifficultyMultiplier(), 6.0f);

    stepSeconds(2.0f);
    Time::setTimeScale(0.0f);  // paused: game time stands still
    stepSeconds(10.0f);
    EXPECT_FLOAT_EQ(gd->getEliteDamageDifficultyMultiplier(), 6.0f);
    Time::setTimeScale(1.0f);
    // Game time now stands at 2.0 + 2.9 = 4.9 seconds, just short of 5; the next step takes it to
    // 5.1. Had the ten paused seconds counted, the factor would be gone already.
    stepSeconds(2.9f);
    EXPECT_FLOAT_EQ(gd->getEliteDamageDifficultyMultiplier(), 6.0f);
    stepSeconds(0.2f);
    EXPECT_FLOAT_EQ(gd->getEliteDamageDifficultyMultiplier(), 2.0f);
    EXPECT_EQ(gd->getDifficultyMultipliers(MultiplierType::EliteEnemyDamage).size(), 1u);
}

TEST_F(SessionStateTest, AnUnknownMultiplierTypeIsRefusedAndLogged) {
    startProfile();
    gd->addOrChangeDifficultyMultiplier(MultiplierType::EnemyHealth, 1, 2.0f, 0.0f);
    // A type outside the known set must be refused without disturbing the factors already stored,
    // so the health product stays 2.0.
    gd->addOrChangeDifficultyMultiplier(static_cast<MultiplierType>(9), 1, 5.0f, 0.0f);
    EXPECT_TRUE(log->containsError("multiplierType"));
    EXPECT_FLOAT_EQ(gd->getHealthDifficultyMultiplier(), 2.0f);
}

// The third argument of recordKill sorts the kill by weapon: 100 counts as melee, 99 as shooting
// and -1 as neither, though that kill still counts and pays. A kill with ENEMY_NONE is not
// recorded at all.
TEST_F(SessionStateTest, KillsCountByWeaponKindAndPayExperienceExceptForElitesOutsideTournaments) {
    build({chapter("A", 1)});
    // Half of the table's 5 is 2.5 per kill. Rounding happens for each kill, so three kills pay 2
    // + 2 + 2 = 6; rounding the sum of 7.5 would give 8.
    campaign.EasyModeMultipliers.EnemyExpMultiplier = AnimationCurve{Keyframe(0.0f, 0.5f)};
    startProfile();
    makeEnemyTable(5);
    gd->setSessionDataForLevel(0, campaign.GetFirstMission());

    gd->recordKill(EnemyIds::ENEMY_NONE, nullptr, 100);
    EXPECT_EQ(gd->getSessionKillCount(), 0);
    EXPECT_EQ(gd->getTotalKillCount(), 0);

    gd->recordKill(EnemyIds::ENEMY_ZOMBIE_PLAIN, nullptr, 100);
    EXPECT_EQ(gd->getSessionEnemiesKilledByMeleeWeapon(), 1);
    EXPECT_EQ(gd->getSessionEnemyXp(), 2);  // 2.5 rounds to the even neighbour
    gd->recordKill(EnemyIds::ENEMY_ZOMBIE_PLAIN, nullptr, 99);
    EXPECT_EQ(gd->getSessionEnemiesKilledByShootingWeapon(), 1);
    gd->recordKill(EnemyIds::ENEMY_ZOMBIE_PLAIN, nullptr, -1);
    EXPECT_EQ(gd->getSessionEnemiesKilledByMeleeWeapon() + gd->getSessionEnemiesKilledByShootingWeapon(), 2);
    EXPECT_EQ(gd->getSessionEnemyXp(), 6);

    GameObject* elite = GameObject::create("Elite");
    // What makes a kill an elite one is this component on the object passed in, not the enemy id,
    // which is the same as before.
    elite->addComponent<EliteEnemyHandler>();
    gd->recordKill(EnemyIds::ENEMY_ZOMBIE_PLAIN, elite, 1);
    EXPECT_EQ(gd->getSessionEnemyXp(), 6);
    EXPECT_EQ(gd->getSessionKillCount(), 4);
    EXPECT_EQ(gd->getTotalKillCount(), 4);
    EXPECT_EQ(gd->getEnemyKillCount(EnemyIds::ENEMY_ZOMBIE_PLAIN), 4);

    // In a tournament an elite pays, by the league curve.
    campaign.LiveEventLeagueExpMultiplier = AnimationCurve::linear(0.0f, 1.0f, 4.0f, 3.0f);
    // League 2 is halfway along the curve, which gives 1 + 2 x 2/4 = 2. The campaign's factor of
    // 0.5 plays no part here, and the 6 points already earned stay, since marking the session as a
    // live event resets nothing.
    gd->setTournamentLeagueIndex(TournamentGameMode::KILLING_FEAST, 2);
    Tournament t;
    t.gameMode = TournamentGameMode::KILLING_FEAST;
    gd->setSessionLiveEvent(t);
    gd->recordKill(EnemyIds::ENEMY_ZOMBIE_PLAIN, elite, 1);
    EXPECT_EQ(gd->getSessionEnemyXp(), 16);  // 6 + 2 x 5
}

// Coins go to one of three counters by source. Gems have a counter of their own, while the
// crystals recorded here leave theirs at 0, and neither kind reaches the coin listener.
TEST_F(SessionStateTest, PickUpsBookBySourceAndOnlyCoinsAreAnnounced) {
    startProfile();
    std::vector<int> announced;
    gd->CoinCollectibleRecorded.add([&](int amount) { announced.push_back(amount); });
    gd->recordCollectible(GameCurrency::COINS, 5, CoinsSources::SOURCE_ENEMY);
    gd->recordCollectible(GameCurrency::COINS, 7, CoinsSources::SOURCE_BONUS_OBJECTIVE);
    gd->recordCollectible(GameCurrency::COINS, 11, CoinsSources::SOURCE_MANDATORY_OBJECTIVE);
    gd->recordCollectible(GameCurrency::GEMS, 3, CoinsSources::SOURCE_ENEMY);
    gd->recordCollectible(GameCurrency::CRYSTALS, 2, CoinsSources::SOURCE_ENEMY);
    EXPECT_EQ(gd->getSessionEnemyCoins(), 5);
    EXPECT_EQ(gd->getSessionOptionalObjectivesCoins(), 7);
    EXPECT_EQ(gd->getSessionMandatoryObjectivesCoins(), 11);
    EXPECT_EQ(gd->getSessionGemCount(), 3);
    EXPECT_EQ(gd->getSessionCrystalCount(), 0);
    EXPECT_EQ(announced, (std::vector<int>{5, 7, 11}));
    EXPECT_EQ(gd->getCoins(), 0);  // balances change when the results screen credits them
}

TEST_F(SessionStateTest, GearUsesCountPerSlotAndInTheProfile) {
    startProfile();
    // All six calls raise the total, including 3 and -1, but only slots 0 to 2 have a counter of
    // their own, so slot 3 reads back 0.
    for (int slot : {0, 1, 1, 2, 3, -1}) gd->recordItemUsed(slot);
    EXPECT_EQ(gd->getUsedItemsCount(), 6);
    EXPECT_EQ(gd->getItemUsed(0), 1);
    EXPECT_EQ(gd->getItemUsed(1), 2);
    EXPECT_EQ(gd->getItemUsed(2), 1);
    EXPECT_EQ(gd->getItemUsed(3), 0);
}

// Starting play is a narrower reset than setting up a run. Earnings, kills, revives, stars and the
// artifact flag are cleared, while gear uses, attack presses, the no-shooting flag and the lowest
// health survive because they belong to the set-up.
TEST_F(SessionStateTest, StartingPlayClearsTheCountersButKeepsGearUsesAndFlags) {
    startProfile();
    SessionData& s = gd->getSessionData();
    gd->recordItemUsed(0);
    gd->countAttackButtonUse();
    gd->recordShootFromGun();
    gd->setLowestHealthPercentage(0.4f);
    gd->recordCollectible(GameCurrency::COINS, 4, CoinsSources::SOURCE_ENEMY);
    gd->recordRevive();
    gd->increaseEarnedStars();
    gd->IncreaseEnemySpawnCount();
    gd->IncrementFailureCountInCurrentMission();
    gd->setSessionArtifactCollected();
    s.enemyKillCount = 2;
    s.mandatoryObjectivesXpAmount = 10;
    // Moves the clock on, so that the start time recorded next is not simply the initial one.
    stepSeconds(1.0f);

    gd->sessionStarted();
    const float started = Time::time();
    stepSeconds(0.5f);

    EXPECT_FLOAT_EQ(s.startTimestamp, started);
    EXPECT_NEAR(gd->getSessionLength(), 0.5f, 0.021f);
    EXPECT_EQ(gd->getSessionEnemyCoins(), 0);
    EXPECT_EQ(gd->getRevives(), 0);
    EXPECT_EQ(gd->getEarnedStars(), 0);
    EXPECT_EQ(gd->GetSessionEnemySpawnCount(), 0);
    EXPECT_EQ(gd->GetFailureCountInCurrentMission(), 0);
    EXPECT_EQ(gd->getSessionKillCount(), 0);
    EXPECT_EQ(gd->getSessionMandatoryObjectivesXp(), 0);
    EXPECT_FALSE(gd->getSessionArtifactCollected());
    EXPECT_EQ(gd->getItemUsed(0), 1);
    EXPECT_EQ(gd->getAttackButtonUse(), 1);
    EXPECT_FALSE(gd->isWithoutShootingFromGun());
    EXPECT_FLOAT_EQ(gd->getLowestHealthPercentage(), 0.4f);
}

TEST_F(SessionStateTest, EachRunCountsItsOwnAttackPresses) {
    build({chapter("A", 2)});
    startProfile();
    gd->setSessionDataForLevel(0, campaign.getDefinedMission(1));
    for (int i = 0; i < 3; ++i) gd->countAttackButtonUse();
    EXPECT_EQ(gd->getAttackButtonUse(), 3);
    // No sessionStarted call comes between the runs: the set-up itself has to clear the presses,
    // because starting play keeps them.
    gd->setSessionDataForLevel(1, campaign.getDefinedMission(2));
    EXPECT_EQ(gd->getAttackButtonUse(), 0);
    gd->countAttackButtonUse();
    EXPECT_EQ(gd->getAttackButtonUse(), 1);
}

TEST_F(SessionStateTest, TheFirstLevelStartsWithTheRunOfTheCampaignsFirstMission) {
    build({chapter("A", 2)});
    startProfile();
    gd->startFirstLevel();
    EXPECT_EQ(gd->GetCurrentMission(), campaign.GetFirstMission());
    EXPECT_EQ(gd->getSessionLevel(), 0);
    EXPECT_EQ(gd->getReturningFromLevelState(), LevelEndState::STATE_FAILED);
    EXPECT_FLOAT_EQ(gd->getHealthDifficultyMultiplier(), 1.0f);
}

TEST_F(SessionStateTest, PoolGrowthIsReportedAgainstTheRunsLevel) {
    build({chapter("A", 6)});
    startProfile();
    makePoolTable();
    gd->setSessionDataForLevel(4, campaign.getDefinedMission(5));
    // The pools are created after the set-up, which would otherwise release them. The warning then
    // names level 4, the run's zero-based level, although the mission is number 5.
    PoolConfig::createPools();
    PoolConfig::getInstance()->increasePool(PoolIds::POOLED_GROUND_EXPLOSION, 1);
    EXPECT_TRUE(log->contains("Increased POOLED_GROUND_EXPLOSION pool size to 3", LogType::Warning));
    EXPECT_TRUE(log->contains("Level 4", LogType::Warning));
}

} // namespace
} // namespace hm::game

namespace hm::game {
namespace {

// The authored campaign, as the game loads it.
class SessionContentTest : public hm::test::EngineFixture {};

// No remote configuration is started here, so the products must equal the bare curve values at
// each level. The hub brings its own campaign, and the loop checks each defined mission in turn.
TEST_F(SessionContentTest, TheAuthoredCampaignGivesEveryPlanetARunWithItsCurves) {
    GameData* gd = GameObject::create("GameData")->addComponent<GameData>();
    GalaxyCampaign* campaign = gd->getCampaign();
    ASSERT_NE(campaign, nullptr);
    // With fewer than two missions the first and last level would be the same, and the final check
    // that health climbs could not hold.
    ASSERT_GE(campaign->GetTotalDefinedMissions(), 2);
    const MultipliersData& curves = campaign->EasyModeMultipliers;
    for (int planet = 1; planet <= campaign->GetTotalDefinedMissions(); ++planet) {
        Mission* mission = campaign->getDefinedMission(planet);
        ASSERT_NE(mission, nullptr) << planet;
        const int level = planet - 1;
        gd->setSessionDataForLevel(level, mission);
        EXPECT_FLOAT_EQ(gd->getHealthDifficultyMultiplier(), curves.EnemyHealthMultiplier.evaluate(float(level)));
        EXPECT_FLOAT_EQ(gd->getEliteDamageDifficultyMultiplier(), curves.EliteEnemyDamageMultiplier.evaluate(float(level)));
        EXPECT_EQ(gd->getSessionLevelSeed(), level);
    }
    // Difficulty climbs along the campaign.
    EXPECT_GT(curves.EnemyHealthMultiplier.evaluate(float(campaign->GetTotalDefinedMissions() - 1)),
              curves.EnemyHealthMultiplier.evaluate(0.0f));
    // This error marks a mission type without a difficulty source, so its absence shows that the
    // authored missions have usable types.
    EXPECT_FALSE(log->containsError("argument out of range"));
}

} // namespace
} // namespace hm::game
