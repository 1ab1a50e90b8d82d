/*
 * Drives enemy spawners through whole waves in a stepped engine and checks who is placed, where,
 * when, and how the counts follow. Most tests make a hero, fill the pools, set the weight table,
 * then build a spawner that stays inactive until SetSpawnerActive. Waves come from spawnNewWave
 * and run through startWave, so nothing is placed until the test steps time. The last two tests
 * put a PlayerEnemySpawner on the hero instead and let its interval timer start the waves.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/enemies/ChaseAIAction.h"
#include "game/enemies/EliteEnemyHandler.h"
#include "game/enemies/EnemySpawner.h"
#include "game/enemies/PlayerEnemySpawner.h"
#include "game/enemies/WanderingAIAction.h"
#include "tests/game/enemies/SpawnerTestSupport.h"

namespace hm::game::test {
namespace {

// The base spawner with a wave circle a test chooses (the base keeps 1 unit).
class CircleSpawner : public EnemySpawner {
    HM_COMPONENT(CircleSpawner)

public:
    // Set this before the first frame: ownStartUp copies it once, so a later change does not move
    // the circle.
    float radius = 6.0f;

protected:
    void ownStartUp() override { distanceFromCenter = radius; }
};

// Bakes 140 units of ground, reaching 70 each way from the origin, which leaves room for the far
// spots used below, such as a hero at (60, 0, 60). The ground goes onto the terrain layer after
// the bake.
class EnemySpawnerTest : public SpawnerFixture {
protected:
    void SetUp() override {
        SpawnerFixture::SetUp();
        bakeGround(140);
        if (GameObject* g = GameObject::find("Ground")) g->setLayer(GameLayers::TerrainPlane);
    }

    // Builds a spawner that holds at most `cap` living enemies and places `perWave` in each wave.
    // The settings go in before the frame is stepped, and that frame runs the start-up that fixes
    // the circle. It comes back inactive.
    CircleSpawner* spawner(Vector3 at, int cap, int perWave, float interval) {
        GameObject* go = GameObject::create("Spawner");
        go->transform()->setPosition(at);
        auto* s = go->addComponent<CircleSpawner>();
        s->spawnerSettings = EnemySpawnerSettings{cap, perWave, interval};
        stepFrames(1);
        return s;
    }
};

// Weights 3 and 1 mean shares of 0.75 and 0.25. With nobody placed, entry 0 lacks the most. After
// one placement it holds 100 percent, so entry 1 is short by 0.25 and wins. At one each, entry 0
// holds 0.5 of its 0.75 and wins again.
TEST_F(EnemySpawnerTest, TheChoiceTakesTheEntryFurthestBelowItsShare) {
    makeHero({0, 0, 0});
    standardPools(4);
    weights({{kPlain, 3, false}, {kAnarchist, 1, false}});
    CircleSpawner* s = spawner({0, 0, 0}, 10, 0, 5);
    std::vector<int> choices;
    const Vector3 spots[] = {{8, 0, 0}, {-8, 0, 0}, {0, 0, 8}};
    for (const Vector3& spot : spots) {
        const int key = s->getEnemyIdToSpawn();
        choices.push_back(key);
        // Each choice has to be placed before the next is asked for, since the choice is worked
        // out from the living counts. A failed placement would leave them unchanged and make the
        // rest of the sequence meaningless.
        ASSERT_TRUE(s->spawnEnemy(key, spot, EnemyMode::Normal, false));
    }
    EXPECT_EQ(choices, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(s->getEnemiesCount(0), 2);
    EXPECT_EQ(s->getEnemiesCount(1), 1);
    EXPECT_EQ(s->getSpawnedEnemiesCount(), 3);
}

// Nothing is placed between draws, so the counts stay at zero and equal weights stay tied. The
// answer -1 means there is nobody to choose, both for an empty table and for one whose weights are
// all zero.
TEST_F(EnemySpawnerTest, EqualSharesAreDrawnAmongThemselvesAndZeroWeightsNeverWin) {
    makeHero({0, 0, 0});
    standardPools(2);
    struct Case {
        std::vector<WeightedEnemy> table;
        std::set<int> expected;
    };
    const std::vector<Case> cases = {
        {{{kPlain, 1, false}, {kAnarchist, 1, false}}, {0, 1}},
        {{{kPlain, 0, false}, {kAnarchist, 2, false}}, {1}},
        {{}, {-1}},
        {{{kPlain, 0, false}, {kAnarchist, 0, false}}, {-1}},
    };
    for (const Case& c : cases) {
        weights(c.table);
        CircleSpawner* s = spawner({0, 0, 0}, 10, 0, 5);
        std::set<int> seen;
        // Forty draws make a false failure negligible: a fair tie would show just one of its two
        // entries with a chance of 2 in 2^40.
        for (int i = 0; i < 40; ++i) seen.insert(s->getEnemyIdToSpawn());
        EXPECT_EQ(seen, c.expected) << c.table.size() << " entries";
    }
}

// Follows a wave of five under a cap of three. Three are placed and the wave waits; each death
// then frees one place, for the fourth and the fifth. A third death finds nothing left to place,
// so 5 placed minus 3 killed leaves 2.
TEST_F(EnemySpawnerTest, AWaveAtTheCapPollsAndPlacesAsSoonAsOneOfItsEnemiesIsGone) {
    makeHero({0, 0, -30});
    standardPools(8);
    weights({{kPlain, 1, false}});
    CircleSpawner* s = spawner({0, 0, 0}, 3, 5, 100);
    s->SetSpawnerActive(true);
    s->startWave(s->spawnNewWave(EnemyMode::Normal, false, false));
    stepSeconds(1.0f);
    EXPECT_EQ(s->getSpawnedEnemiesCount(), 3);
    EXPECT_EQ(activeEnemies(kPlain), 3) << "never more than the cap";
    EXPECT_TRUE(s->isWaveRunning());

    GameObject* first = s->GetAnyEnemy();
    ASSERT_NE(first, nullptr);
    first->getComponent<HealthHandler>()->kill();
    stepFrames(1);
    EXPECT_EQ(s->getSpawnedEnemiesCount(), 2);
    // The next poll (0.1 s) places the fourth.
    stepSeconds(0.16f);
    EXPECT_EQ(s->getSpawnedEnemiesCount(), 3);
    EXPECT_NE(s->GetAnyEnemy(), first);

    for (int i = 0; i < 2; ++i) {
        s->GetAnyEnemy()->getComponent<HealthHandler>()->kill();
        stepSeconds(0.3f);
    }
    EXPECT_FALSE(s->isWaveRunning()) << "five placed: the wave is over";
    EXPECT_EQ(s->getSpawnedEnemiesCount(), 2) << "three of the five are gone, none came after the fifth";
    EXPECT_LE(s->getLastWaveTimestamp(), Time::time()) << "the end of the wave let go of the timer";
    // The stamp has to come from the end of the wave: its first second was spent filling up and
    // waiting at the cap.
    EXPECT_GT(s->getLastWaveTimestamp(), 1.0f);
}

// The last argument of spawnNewWave lets a wave run on an inactive spawner. The first wave waits
// without being lost while the second places its 2; switching the spawner on releases the first,
// giving 4, still under the cap of 6.
TEST_F(EnemySpawnerTest, AnInactiveSpawnerWaitsUnlessTheWaveIgnoresIt) {
    makeHero({0, 0, -30});
    standardPools(6);
    weights({{kPlain, 1, false}});
    CircleSpawner* s = spawner({0, 0, 0}, 6, 2, 100);
    s->startWave(s->spawnNewWave(EnemyMode::Normal, false, false));
    stepSeconds(1.0f);
    EXPECT_EQ(s->getSpawnedEnemiesCount(), 0);
    s->startWave(s->spawnNewWave(EnemyMode::Normal, false, true));
    stepSeconds(1.0f);
    EXPECT_EQ(s->getSpawnedEnemiesCount(), 2);
    s->SetSpawnerActive(true);
    stepSeconds(1.0f);
    EXPECT_EQ(s->getSpawnedEnemiesCount(), 4) << "the waiting wave goes on once switched on";
}

// No time is stepped between startWave and the checks, so a wave of zero must finish inside the
// call itself and stamp the current time.
TEST_F(EnemySpawnerTest, AnEmptyWaveEndsAtOnce) {
    makeHero({0, 0, 0});
    standardPools(2);
    weights({{kPlain, 1, false}});
    CircleSpawner* s = spawner({0, 0, 0}, 6, 0, 5);
    s->SetSpawnerActive(true);
    s->startWave(s->spawnNewWave(EnemyMode::Normal, false, false));
    EXPECT_FALSE(s->isWaveRunning());
    EXPECT_FLOAT_EQ(s->getLastWaveTimestamp(), Time::time());
}

// A wave of three meets a table whose one weight is zero. It must give up and log the error; if it
// kept polling for a candidate, isWaveRunning would stay true.
TEST_F(EnemySpawnerTest, AMissionWithNothingToSpawnPlacesNobodyAndSaysSo) {
    makeHero({0, 0, 0});
    standardPools(2);
    weights({{kPlain, 0, false}});
    CircleSpawner* s = spawner({0, 0, 0}, 6, 3, 5);
    s->SetSpawnerActive(true);
    s->startWave(s->spawnNewWave(EnemyMode::Normal, false, false));
    stepSeconds(0.5f);
    EXPECT_FALSE(s->isWaveRunning());
    EXPECT_EQ(s->getSpawnedEnemiesCount(), 0);
    EXPECT_TRUE(log->containsError("no enemy of the mission has a positive weight"));
}

// The wave asks for chasing enemies while the table entry carries the elite flag. The entry's flag
// has to win over the mode of the wave.
TEST_F(EnemySpawnerTest, AnEliteEntryIsAlwaysPlacedAsAnElite) {
    makeHero({0, 0, -30});
    standardPools(4);
    weights({{kAnarchist, 1, true}});
    CircleSpawner* s = spawner({0, 0, 0}, 6, 2, 5);
    s->SetSpawnerActive(true);
    s->startWave(s->spawnNewWave(EnemyMode::Chase, false, false));
    stepSeconds(0.5f);
    ASSERT_EQ(s->getSpawnedEnemiesCount(), 2);
    EXPECT_NE(s->GetAnyEnemy()->getComponent<EliteEnemyHandler>(), nullptr);
}

// The probe lies about 70.7 units from the spawner. If the wave shared its list of points with
// other searches, enemies would turn up out there, far beyond the limit of 7.5 (6 times 1.25).
TEST_F(EnemySpawnerTest, AWaveKeepsItsOwnPointsWhileTheSpawnerProbesElsewhere) {
    makeHero({0, 0, -40});
    standardPools(6);
    weights({{kPlain, 1, false}});
    CircleSpawner* s = spawner({0, 0, 0}, 10, 4, 100);
    s->SetSpawnerActive(true);
    s->startWave(s->spawnNewWave(EnemyMode::Normal, false, false));
    // Another routine of the spawner probing far away, as a second wave would.
    ASSERT_FALSE(s->getAvailableSpawns({50, 0, 50}, 3.0f).empty());
    stepSeconds(1.0f);
    ASSERT_EQ(s->getSpawnedEnemiesCount(), 4);
    EnemyConfig* table = EnemyConfig::getInstance();
    // The pool also holds enemies waiting to be used, so inactive objects are skipped and just the
    // placed ones are measured.
    for (const Ref<GameObject>& e : table->pool->at(static_cast<int>(kPlain))) {
        if (GameObject* go = e.get(); go && go->activeSelf()) {
            EXPECT_LT(go->transform()->position().magnitude(), 6.0f * 1.25f) << "placed around its own spawner";
        }
    }
}

// Moving the hero to (60, 0, 60) leaves the enemies about 85 units behind, and this wave lets them
// despawn. Every count must drop as after a death, yet the session's kill count stays at 0.
TEST_F(EnemySpawnerTest, ADespawnedEnemyLeavesTheCountsLikeADeadOne) {
    GameObject* hero = makeHero({0, 0, 0});
    standardPools(6);
    weights({{kPlain, 1, false}});
    CircleSpawner* s = spawner({0, 0, 0}, 6, 2, 100);
    std::vector<int> reported;
    s->EnemiesCountChangedCallback.add([&](int n) { reported.push_back(n); });
    s->SetSpawnerActive(true);
    s->startWave(s->spawnNewWave(EnemyMode::Normal, true, false));
    stepSeconds(0.5f);
    ASSERT_EQ(s->getSpawnedEnemiesCount(), 2);
    // This tally is shared rather than kept by one spawner, so the exact 2 relies on it being zero
    // when the test begins.
    ASSERT_EQ(SpawnerUtils::EnemiesSpawnedCount, 2);
    hero->transform()->setPosition({60, 0, 60});
    stepSeconds(4.0f);
    EXPECT_EQ(s->getSpawnedEnemiesCount(), 0);
    EXPECT_EQ(s->getEnemiesCount(0), 0);
    EXPECT_EQ(s->GetAnyEnemy(), nullptr);
    EXPECT_EQ(SpawnerUtils::EnemiesSpawnedCount, 0);
    // Placing the two enemies reports nothing in an ordinary wave; the callback speaks when one
    // leaves, hence 1 and then 0.
    EXPECT_EQ(reported, (std::vector<int>{1, 0}));
    EXPECT_EQ(gd->getSessionData().enemyKillCount, 0);
}

// The weight table is empty and the wave size zero on purpose: a horde wave brings its own types,
// numbers, modes and origins.
TEST_F(EnemySpawnerTest, AHordeWaveReportsItsTotalThenWhatIsLeftAndPlacesEachGroupAroundItsOrigin) {
    makeHero({0, 0, -40});
    standardPools(6);
    weights({});
    CircleSpawner* s = spawner({0, 0, 0}, 10, 0, 100);
    std::vector<int> reported;
    s->EnemiesCountChangedCallback.add([&](int n) { reported.push_back(n); });
    s->SetSpawnerActive(true);
    HordeWave wave;
    wave.SingleSpawns.push_back({{Enemy{kRunner, 2, 4.0f, EnemyMode::Chase}}, Vector3(30, 0, 0)});
    wave.SingleSpawns.push_back({{Enemy{kAnarchist, 1, 4.0f, EnemyMode::Elite}}, Vector3(-30, 0, 0)});
    s->startWave(s->spawnNewWave(wave));
    // Checked before any time passes: the total of 2 + 1 = 3 is announced by the start of the
    // wave, not by the placements.
    ASSERT_EQ(reported, (std::vector<int>{3}));
    stepSeconds(1.0f);
    EXPECT_FALSE(s->isWaveRunning());
    ASSERT_EQ(s->getSpawnedEnemiesCount(), 3);
    EXPECT_EQ(activeEnemies(kRunner), 2);
    EXPECT_EQ(activeEnemies(kAnarchist), 1);
    EnemyConfig* table = EnemyConfig::getInstance();
    for (const Ref<GameObject>& e : table->pool->at(static_cast<int>(kRunner)))
        if (GameObject* go = e.get(); go && go->activeSelf()) {
            // The limit of 5.5 settles which origin was used. The two origins are 60 units apart,
            // and the spawner's own 6-unit circle stays at least 24 units from either.
            EXPECT_LT(Vector3::distance(go->transform()->position(), {30, 0, 0}), 5.5f);
            EXPECT_NE(go->getComponent<ChaseAIAction>()->GetTarget(), nullptr) << "placed chasing";
        }
    for (const Ref<GameObject>& e : table->pool->at(static_cast<int>(kAnarchist)))
        if (GameObject* go = e.get(); go && go->activeSelf()) {
            EXPECT_LT(Vector3::distance(go->transform()->position(), {-30, 0, 0}), 5.5f);
            EXPECT_NE(go->getComponent<EliteEnemyHandler>(), nullptr);
        }
    s->GetAnyEnemy()->getComponent<HealthHandler>()->kill();
    stepFrames(1);
    EXPECT_EQ(reported.back(), 2) << "after the wave the live count is reported";
}

// With a cap of 2 and waves of 4, the first wave can't finish and keeps waiting with two enemies
// unplaced. That makes it the right moment to restart the timer.
TEST_F(EnemySpawnerTest, TheHerosSpawnerSendsAWaveEveryIntervalAndARestartNeverDoublesIt) {
    GameObject* hero = heroWithController({0, 0, 0});
    standardPools(8);
    weights({{kPlain, 3, false}, {kAnarchist, 1, false}});
    auto* s = hero->addComponent<PlayerEnemySpawner>();
    s->spawnRadius = 12.0f;
    s->spawnerSettings = EnemySpawnerSettings{2, 4, 2.0f};
    stepFrames(1);
    EXPECT_FLOAT_EQ(s->getDistanceFromCenter(), 12.0f);
    s->SetSpawnerActive(true);
    stepSeconds(1.5f);
    EXPECT_EQ(s->getSpawnedEnemiesCount(), 0) << "a full interval first";
    stepSeconds(1.5f);
    EXPECT_EQ(s->getSpawnedEnemiesCount(), 2) << "up to the cap";
    EXPECT_EQ(s->runningWaveCount(), 1);

    // Restarting the timer while the wave waits at the cap starts no second wave beside it.
    s->SetSpawnerActive(true);
    s->restartTimeOnPlayerEnabled();
    // Five seconds cover two full intervals of 2 s, time enough for a second wave to appear if a
    // waiting one did not hold it back.
    stepSeconds(5.0f);
    EXPECT_EQ(s->runningWaveCount(), 1);
    EXPECT_EQ(s->getSpawnedEnemiesCount(), 2);
}

// The spawner is switched on at 0 s and the revive comes at 1.5 s, moving the first wave from 2 s
// to 3.5 s. So nobody stands there at 3 s and one enemy does at 4 s. After the evacuation, 6 s
// pass, three intervals, without another.
TEST_F(EnemySpawnerTest, AReviveRestartsTheTimerAndEvacuationStopsNewWaves) {
    GameObject* hero = heroWithController({0, 0, 0});
    standardPools(8);
    weights({{kPlain, 1, false}});
    auto* s = hero->addComponent<PlayerEnemySpawner>();
    s->spawnRadius = 12.0f;
    s->spawnerSettings = EnemySpawnerSettings{8, 1, 2.0f};
    stepFrames(1);
    s->SetSpawnerActive(true);
    stepSeconds(1.5f);
    hero->getComponent<PlayerController>()->PlayerEnabled.invoke();
    EXPECT_FLOAT_EQ(s->getLastWaveTimestamp(), Time::time());
    stepSeconds(1.5f);
    EXPECT_EQ(s->getSpawnedEnemiesCount(), 0) << "the revive gave a full interval";
    stepSeconds(1.0f);
    EXPECT_EQ(s->getSpawnedEnemiesCount(), 1);

    s->DisableOnEvacuation();
    stepSeconds(6.0f);
    EXPECT_EQ(s->getSpawnedEnemiesCount(), 1) << "no wave after the evacuation began";
}

} // namespace
} // namespace hm::game::test
