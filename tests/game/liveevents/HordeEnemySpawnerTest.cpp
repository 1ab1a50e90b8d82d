/*
 * Checks how spawners work through lists of waves: where the groups appear, what is announced,
 * when a wave counts as cleared and which one follows. The fixture sets a spawner beside a
 * scripted objective, and activating that objective starts the first wave; further waves are asked
 * for by the test. The endless spawners are stepped by hand with `incrementWave`, without any
 * enemies. The wave index wraps round within the list, while the global index keeps growing and
 * picks the difficulty from the curves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "game/core/GameLayers.h"
#include "game/core/MultiplierType.h"
#include "game/liveevents/ChallengeEnemySpawner.h"
#include "game/liveevents/HordeEnemySpawner.h"
#include "game/liveevents/KillingFeastEnemySpawner.h"
#include "tests/game/enemies/SpawnerTestSupport.h"
#include "tests/support/MissionStage.h"

namespace hm::game::test {
namespace {

class HordeSpawner : public SpawnerFixture {
protected:
    void SetUp() override {
        SpawnerFixture::SetUp();
        bakeGround(140);
        if (GameObject* g = GameObject::find("Ground")) g->setLayer(GameLayers::TerrainPlane);
    }

    // The spawner on a mode object whose objective the test activates.
    HordeEnemySpawner* spawner(std::vector<HordeWave> waves, int cap = 20) {
        GameObject* go = GameObject::create("Mode");
        // The object stays inactive until waves, settings and objective are in place, so that its
        // components do not start up half configured. `mode` is set on the way and is what the
        // tests use to start the waves.
        go->setActive(false);
        mode = go->addComponent<hm::test::ScriptedObjective>();
        auto* s = go->addComponent<HordeEnemySpawner>();
        s->spawnerSettings = EnemySpawnerSettings{cap, 0, 0.0f};
        s->hordeWaves = std::move(waves);
        s->objective = mode;
        go->setActive(true);
        stepFrames(1);
        return s;
    }

    // Groups beyond the end of `origins` get (20, 0, 0), so tests that do not care about the place
    // can leave the list out.
    static HordeWave wave(std::vector<std::vector<Enemy>> groups, std::vector<Vector3> origins = {}) {
        HordeWave w;
        for (std::size_t i = 0; i < groups.size(); ++i)
            w.SingleSpawns.push_back({groups[i], i < origins.size() ? origins[i] : Vector3(20, 0, 0)});
        return w;
    }

    // Goes through the pools of the three enemy kinds used here and kills what is active; inactive
    // entries are not in play. Kinds without a pool are skipped, since a test need not have set up
    // all of them.
    static void killAll() {
        for (EnemyIds id : {kPlain, kAnarchist, kRunner}) {
            EnemyConfig* table = EnemyConfig::getInstance();
            if (!table || !table->pool || !table->pool->count(static_cast<int>(id))) continue;
            for (const Ref<GameObject>& e : table->pool->at(static_cast<int>(id)))
                if (GameObject* go = e.get(); go && go->activeSelf()) go->getComponent<HealthHandler>()->kill();
        }
    }

    // Null until `spawner` has run; the tests of the endless spawners build their own objects and
    // do not use it.
    hm::test::ScriptedObjective* mode = nullptr;
};

TEST_F(HordeSpawner, GroupsOfAWaveTakeDifferentPointsWhileThereAreEnough) {
    makeHero({0, 0, 0});
    HordeEnemySpawner* s = spawner({wave({{Enemy{kPlain, 1, 3.0f}}, {Enemy{kPlain, 1, 3.0f}}, {Enemy{kPlain, 1, 3.0f}}}),
                                    wave({{Enemy{kPlain, 1, 3.0f}}})});
    const std::vector<Vector3> points = {Vector3(30, 0, 0), Vector3(-30, 0, 0)};
    // With independent picks from two points the first two groups would coincide about half the
    // time, so twelve seeds make it very unlikely that such a spawner passes by luck.
    for (int seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        Random::initState(seed);
        s->AttachSpawnPoints(points);
        // Three groups share two points: the first two must differ, while the third has to repeat
        // one, so it is only checked to be at one of them. The second wave starts afresh and may
        // use either.
        const std::vector<SingleSpawn>& groups = s->hordeWaves[0].SingleSpawns;
        EXPECT_NE(groups[0].SpawnOrigin, groups[1].SpawnOrigin);
        for (const SingleSpawn& g : groups)
            EXPECT_TRUE(g.SpawnOrigin == points[0] || g.SpawnOrigin == points[1]);
        EXPECT_TRUE(s->hordeWaves[1].SingleSpawns[0].SpawnOrigin == points[0] ||
                    s->hordeWaves[1].SingleSpawns[0].SpawnOrigin == points[1]);
    }
}

TEST_F(HordeSpawner, NoSpawnPointAtAllSendsTheWavesFromTheHerosSpawnPoint) {
    GameObject* hero = makeHero({12, 0, -7});
    // With an empty list the place comes from the hero, so he has to be registered here first.
    // Both groups then share that one place.
    lc->player = hero;
    HordeEnemySpawner* s = spawner({wave({{Enemy{kPlain, 1, 3.0f}}, {Enemy{kPlain, 1, 3.0f}}})});
    s->AttachSpawnPoints({});
    for (const SingleSpawn& g : s->hordeWaves[0].SingleSpawns) EXPECT_EQ(g.SpawnOrigin, Vector3(12, 0, -7));
}

TEST_F(HordeSpawner, EachWaveAnnouncesItsTotalAndIsReportedClearedOnceWhenItsLastEnemyIsGone) {
    makeHero({0, 0, -50});
    standardPools(12);
    HordeEnemySpawner* s = spawner({wave({{Enemy{kPlain, 5, 4.0f}}, {Enemy{kAnarchist, 3, 4.0f}}},
                                         {Vector3(25, 0, 0), Vector3(-25, 0, 0)}),
                                    wave({{Enemy{kRunner, 2, 4.0f}}}, {Vector3(0, 0, 25)})});
    std::vector<int> announced;
    // The callbacks are added before the objective is activated because the first total is
    // announced during that very call, with no frame in between.
    s->EnemiesCountChangedCallback.add([&](int n) { announced.push_back(n); });
    int cleared = 0;
    s->WaveClearedCallback.add([&] { ++cleared; });

    mode->IsObjectiveActive(true);
    ASSERT_FALSE(announced.empty());
    EXPECT_EQ(announced.front(), 8) << "5 and 3";
    EXPECT_TRUE(s->IsSpawnerActive());
    stepSeconds(1.5f);
    EXPECT_EQ(s->getSpawnedEnemiesCount(), 8);
    EXPECT_TRUE(s->isWaveSpawned());
    // The index already points at the next wave once the current one has fully spawned, even
    // though its enemies are still alive.
    EXPECT_EQ(s->currentWaveIndex(), 1);
    EXPECT_EQ(s->getGlobalWaveIndex(), 1);
    EXPECT_EQ(cleared, 0) << "not while its enemies stand";
    killAll();
    stepFrames(1);
    EXPECT_EQ(cleared, 1);
    // A further second with no enemies left must not report the same wave again.
    stepSeconds(1.0f);
    EXPECT_EQ(cleared, 1) << "once per wave";
    EXPECT_FALSE(s->isWaveRunning()) << "the next wave waits to be asked for";

    // Emptied so that the front is again the first value of the new wave; the list also gathers
    // whatever is announced after the total.
    announced.clear();
    s->SpawnNewWave();
    ASSERT_FALSE(announced.empty());
    EXPECT_EQ(announced.front(), 2);
    stepSeconds(1.0f);
    killAll();
    stepFrames(2);
    EXPECT_EQ(cleared, 2);
    // The list has two waves, so the index goes 0, 1 and back to 0.
    EXPECT_EQ(s->currentWaveIndex(), 0) << "back to the start after the last wave";
}

TEST_F(HordeSpawner, TheWavesRaiseTheRunsDifficultyFromTheirCurvesByWaveIndex) {
    makeHero({0, 0, -50});
    standardPools(4);
    HordeEnemySpawner* s = spawner({wave({{Enemy{kPlain, 1, 4.0f}}}), wave({{Enemy{kPlain, 1, 4.0f}}})});
    s->waveMultipliers.HealthForWaveMultiplier = AnimationCurve::linear(0.0f, 1.0f, 1.0f, 3.0f);
    s->waveMultipliers.DamageForWaveMultiplier = AnimationCurve::linear(0.0f, 2.0f, 1.0f, 4.0f);
    // Applies the values for index 0 (health 1, damage 2) before the base values are read, so the
    // ratios compare index 1 with index 0: 3/1 = 3 for health and 4/2 = 2 for damage. Damage is
    // the telling one: if the old factor stayed beside the new one, its ratio would be 4.
    s->updateMultipliers();
    const float health0 = gd->getHealthDifficultyMultiplier();
    const float damage0 = gd->getDamageDifficultyMultiplier();
    mode->IsObjectiveActive(true);
    stepSeconds(1.0f);
    ASSERT_EQ(s->getGlobalWaveIndex(), 1);
    EXPECT_NEAR(gd->getHealthDifficultyMultiplier() / health0, 3.0f, 1e-4f) << "its entry is replaced, not added";
    EXPECT_NEAR(gd->getDamageDifficultyMultiplier() / damage0, 2.0f, 1e-4f);
}

// The endless tests only step through the indexes, so the flag is what matters; the enemy and the
// interval just make the wave complete.
LoopableWave loopable(bool isLoopable) {
    LoopableWave w;
    w.IsLoopable = isLoopable;
    w.NextWaveInterval = 1.0f;
    w.SingleSpawns.push_back({{Enemy{kPlain, 1, 3.0f}}, Vector3(20, 0, 0)});
    return w;
}

TEST_F(HordeSpawner, AnEndlessListPlaysEveryWaveOnceThenOnlyTheLoopableOnesAndCountsEveryWaveStepped) {
    makeHero({0, 0, -50});
    GameObject* go = GameObject::create("Feast");
    go->setActive(false);
    go->addComponent<hm::test::ScriptedObjective>();
    auto* feast = go->addComponent<KillingFeastEnemySpawner>();
    feast->loopableWaves = {loopable(false), loopable(true), loopable(false), loopable(true)};
    auto* challenge = go->addComponent<ChallengeEnemySpawner>();
    // Both endless spawners get the same list and must choose the same order of waves.
    challenge->loopableWaves = feast->loopableWaves;
    go->setActive(true);
    stepFrames(1);
    // The first entries are taken before any step, so the lists hold eight values for seven steps.
    std::vector<int> waves = {feast->currentWaveIndex()};
    std::vector<int> curveAt = {feast->getGlobalWaveIndex()};
    std::vector<int> challengeWaves = {challenge->currentWaveIndex()};
    for (int i = 0; i < 7; ++i) {
        feast->incrementWave();
        challenge->incrementWave();
        waves.push_back(feast->currentWaveIndex());
        curveAt.push_back(feast->getGlobalWaveIndex());
        challengeWaves.push_back(challenge->currentWaveIndex());
    }
    // Every wave is played once up to index 3. From then on 0 and 2 are passed over: 3 goes to 1
    // and 1 goes to 3.
    EXPECT_EQ(waves, (std::vector<int>{0, 1, 2, 3, 1, 3, 1, 3})) << "A B C D B D B D";
    // The global index starts at 1 and grows by one for every wave stepped, passed over or not.
    // From 3 to 1 the step crosses waves 0 and 1, so it goes from 4 to 6, and by two each time
    // after that.
    EXPECT_EQ(curveAt, (std::vector<int>{1, 2, 3, 4, 6, 8, 10, 12})) << "the waves stepped over still count";
    EXPECT_EQ(challengeWaves, waves);
}

TEST_F(HordeSpawner, AnEndlessListWithoutALoopableWavePlaysOnInOrderInsteadOfSearchingForever) {
    makeHero({0, 0, -50});
    GameObject* go = GameObject::create("Feast");
    go->setActive(false);
    go->addComponent<hm::test::ScriptedObjective>();
    auto* feast = go->addComponent<KillingFeastEnemySpawner>();
    // No wave may be repeated here, so a search for the next loopable one would find nothing. The
    // spawner has to fall back to plain order: from 0 the four steps give 1, 0, 1, 0.
    feast->loopableWaves = {loopable(false), loopable(false)};
    go->setActive(true);
    stepFrames(1);
    std::vector<int> waves;
    for (int i = 0; i < 4; ++i) {
        feast->incrementWave();
        waves.push_back(feast->currentWaveIndex());
    }
    EXPECT_EQ(waves, (std::vector<int>{1, 0, 1, 0}));
}

} // namespace
} // namespace hm::game::test
