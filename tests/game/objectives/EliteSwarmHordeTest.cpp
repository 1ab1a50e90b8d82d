/*
 * Runs the elite, swarm and horde objectives on a baked ground and checks what they spawn, count
 * and complete. The base fixture listens to EnemySpawned and appends a Placement per announcement,
 * so a test starts an objective, steps time and then reads order, spacing and position from that
 * list. Objectives are built on inactive objects, filled in, then switched on, and started
 * separately through IsObjectiveActive(true). The horde tests spawn nothing through the pools:
 * they register brainless dummies by hand and watch the count that the objective takes from them.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/objectives/MissionController.h"
#include "game/enemies/ObjectiveEnemySpawner.h"
#include "game/objectives/DestroySwarm.h"
#include "game/objectives/GatherHorde.h"
#include "game/objectives/KillEliteEnemy.h"
#include "tests/game/enemies/SpawnerTestSupport.h"

namespace hm::game::test {
namespace {

// A snapshot taken when an enemy is announced. The position is a copy, since the enemy may walk
// off before the test reads it, and the Ref can be tested for an object that has gone since.
struct Placement {
    Ref<GameObject> enemy;
    EnemyIds id;
    // Simulated time in seconds, so the difference between two entries is the gap between two
    // spawns.
    float at;
    Vector3 position;
};

class EliteSwarmHordeTest : public SpawnerFixture {
protected:
    // The base SetUp has to run first, because the ground, hero and pools are added to the world
    // it prepares. The hero starts 30 units from the origin, well outside the 6 unit rings used
    // below.
    void SetUp() override {
        SpawnerFixture::SetUp();
        bakeGround(160);
        if (GameObject* g = GameObject::find("Ground")) g->setLayer(GameLayers::TerrainPlane);
        hero = makeHero({0, 0, -30});
        standardPools(40);
        weights({{kPlain, 1, false}});
        // Recording happens inside the event, so the list keeps the order of the announcements and
        // the index of an entry is its place in the spawn sequence.
        SpawnerUtils::EnemySpawned.add([this](GameObject* e) {
            placements.push_back({e, poolOf(e), Time::time(), e->transform()->position()});
        });
    }

    // The enemy pool an object came from.
    static EnemyIds poolOf(const GameObject* e) {
        // Finds the pool by comparing pointers through the whole table. A missing table or pool,
        // or an object that belongs to none of them, gives ENEMY_NONE.
        EnemyConfig* table = EnemyConfig::getInstance();
        if (!table || !table->pool) return EnemyIds::ENEMY_NONE;
        for (const auto& [key, entries] : *table->pool)
            for (const Ref<GameObject>& entry : entries)
                if (entry.get() == e) return static_cast<EnemyIds>(key);
        return EnemyIds::ENEMY_NONE;
    }

    // Builds the objective but does not start it. The object stays inactive until the pack and the
    // elite's id are set, so nothing that runs on activation can see a half-filled objective.
    KillEliteEnemy* elite(std::vector<PackEnemy> pack, EnemyIds eliteId = kRunner) {
        GameObject* go = GameObject::create("Elite");
        go->setActive(false);
        auto* o = go->addComponent<KillEliteEnemy>();
        o->killEliteEnemySpecificData.packEnemies = std::move(pack);
        o->killEliteEnemySpecificData.EliteId = eliteId;
        go->setActive(true);
        stepFrames(1);
        return o;
    }
    // A standing hostile actor the registry lists, without a brain, so it stays where it is put.
    HealthHandler* dummy(Vector3 at) {
        GameObject* go = GameObject::create("Dummy");
        go->transform()->setPosition(at);
        auto* h = go->addComponent<HealthHandler>();
        h->type = HealthType::TYPE_HOSTILE;
        // Ten health means the 100 damage hit in the horde test is certain to exceed it.
        h->setMaxHealth(10);
        registry->registerObject(go);
        return h;
    }

    GameObject* hero = nullptr;
    // In spawn order; when an elite is spawned it is entry 0 and its pack follows from entry 1.
    std::vector<Placement> placements;
};

TEST_F(EliteSwarmHordeTest, AnElitesPackSpawnsInOrderFiftyMillisecondsApartOnDistinctPoints) {
    KillEliteEnemy* o = elite({{kPlain, 3}, {kAnarchist, 2}});
    // The pack alone is counted: 3 + 2 = 5. The elite makes it 6 placements below.
    EXPECT_EQ(o->enemiesCount(), 5);
    o->IsObjectiveActive(true);
    // Five spawns 0.05 s apart need about a quarter of a second, so 0.6 s leaves room for the
    // whole pack.
    stepSeconds(0.6f);
    ASSERT_EQ(placements.size(), 6u);
    EXPECT_EQ(placements[0].id, kRunner) << "the elite comes first";
    EXPECT_EQ(o->elite(), placements[0].enemy.get());
    const std::vector<EnemyIds> order{kPlain, kPlain, kPlain, kAnarchist, kAnarchist};
    std::set<std::pair<int, int>> points;
    for (std::size_t i = 1; i < placements.size(); ++i) {
        EXPECT_EQ(placements[i].id, order[i - 1]);
        // The gap between the elite and the first pack enemy is left unchecked; spacing is a rule
        // within the pack.
        if (i > 1) {
            // The tolerance is half an interval, because a spawn can only land on a frame and so
            // may come slightly early or late.
            EXPECT_NEAR(placements[i].at - placements[i - 1].at, 0.05f, 0.025f);
        }
        // Positions become whole hundredths of a unit, so 1.234 turns into 123. Equal pairs
        // collapse in the set, and a shared point would leave fewer than five entries.
        points.insert({static_cast<int>(placements[i].position.x * 100), static_cast<int>(placements[i].position.z * 100)});
    }
    EXPECT_EQ(points.size(), 5u) << "no two on one point";
    EXPECT_TRUE(o->ShouldShowIndicator);

    // Long enough for further passes to run, if the objective still believed that enemies were
    // owed.
    stepSeconds(6.0f);
    EXPECT_EQ(placements.size(), 6u) << "a full pack is not sent again";
    o->elite()->getComponent<HealthHandler>()->kill();
    stepFrames(1);
    EXPECT_TRUE(o->IsObjectiveCompleted()) << "the pack need not die";
}

TEST_F(EliteSwarmHordeTest, APackLargerThanTheFreePointsIsPlacedOverPassesNeverBeyondItsCount) {
    KillEliteEnemy* o = elite({{kPlain, 30}, {kAnarchist, 12}});
    o->IsObjectiveActive(true);
    stepSeconds(3.0f);
    // Entry 0 is the elite, so it is taken off to leave the pack enemies placed so far.
    const std::size_t firstPass = placements.size() - 1;
    EXPECT_LT(firstPass, 42u) << "at most one enemy per free point in a pass";
    EXPECT_GT(firstPass, 0u);
    // The first pass's enemies stand on the points; once they are gone the next pass finds room.
    for (Placement& p : placements)
        if (GameObject* e = p.enemy.get(); e && e != o->elite()) e->setActive(false);
    stepSeconds(12.0f);
    // The count runs on across passes: 30 + 12 = 42. The placement list has one more because of
    // the elite.
    EXPECT_EQ(o->packSpawned(), 42);
    EXPECT_EQ(placements.size(), 43u) << "the later passes place only what is still owed";
}

TEST_F(EliteSwarmHordeTest, AnEliteThatCannotBeSpawnedDoesNotHoldTheMissionUp) {
    KillEliteEnemy* o = elite({{kPlain, 2}}, EnemyIds::ENEMY_YETI);
    o->IsObjectiveActive(true);
    stepSeconds(0.5f);
    EXPECT_EQ(o->elite(), nullptr);
    EXPECT_EQ(o->packSpawned(), 2) << "the pack still comes";
    // Both pack enemies are still alive here, so completion depends neither on them nor on an
    // elite that never came.
    EXPECT_TRUE(o->IsObjectiveCompleted());
}

TEST_F(EliteSwarmHordeTest, TheSwarmRingStaysDarkUntilTheFirstSwarmDeathAndAllDeathsComplete) {
    GameObject* go = GameObject::create("Swarm");
    go->setActive(false);
    auto* swarm = go->addComponent<DestroySwarm>();
    swarm->areaSpecificData.AreaRadius = 6.0f;
    auto* spawner = go->addComponent<ObjectiveEnemySpawner>();
    spawner->waves = 2;
    // Two waves of three make up the total of 6 that the swarm reports below.
    spawner->spawnerSettings = EnemySpawnerSettings{3, 3, 1.0f};
    // Spawner and swarm refer to each other, and both links must be in place before the object is
    // activated.
    spawner->objective = swarm;
    swarm->spawner = spawner;
    go->setActive(true);
    stepFrames(1);
    EXPECT_EQ(swarm->enemiesCount(), 6);
    // Puts the hero at the centre of the ring, so that a dark circle below cannot be explained by
    // his absence.
    hero->transform()->setPosition({0, 0, 0});
    swarm->IsObjectiveActive(true);
    stepSeconds(1.0f);
    // Fatal on failure, since entry 0 is used further down.
    ASSERT_GE(placements.size(), 3u);
    EXPECT_FALSE(swarm->isCircleActive()) << "the hero inside is not enough";
    EXPECT_FALSE(swarm->HasObjectiveStarted());
    EXPECT_TRUE(swarm->ShouldShowIndicator);
    ASSERT_NE(spawner->GetAnyEnemy(), nullptr);
    const Vector3 lead = swarm->GetIndicatorDestinationPosition();
    // A squared distance under 1e-6 means within a thousandth of a unit, so the indicator points
    // at the enemy itself and not at the ring's centre.
    EXPECT_LT((lead - spawner->GetAnyEnemy()->transform()->position()).sqrMagnitude(), 1e-6f)
        << "guidance leads to a living swarm enemy";

    placements[0].enemy->getComponent<HealthHandler>()->kill();
    stepFrames(2);
    EXPECT_TRUE(swarm->isCircleActive());
    EXPECT_TRUE(swarm->HasObjectiveStarted());
    // Kills whatever is alive, then waits a second for the next wave to arrive. The cap of 20
    // rounds turns a swarm that never completes into a failed check instead of an endless loop.
    for (int round = 0; round < 20 && !swarm->IsObjectiveCompleted(); ++round) {
        for (Placement& p : placements)
            if (GameObject* e = p.enemy.get(); e && e->activeSelf())
                if (auto* h = e->getComponent<HealthHandler>(); h && !h->isDead()) h->kill();
        stepSeconds(1.0f);
    }
    EXPECT_TRUE(swarm->IsObjectiveCompleted());
    // Three per wave over two waves, with no death counted twice.
    EXPECT_EQ(swarm->killCount(), 6);
}

TEST_F(EliteSwarmHordeTest, ASwarmOfNoneCompletesAtOnce) {
    GameObject* go = GameObject::create("Swarm");
    go->setActive(false);
    auto* swarm = go->addComponent<DestroySwarm>();
    auto* spawner = go->addComponent<ObjectiveEnemySpawner>();
    // With no waves the total is zero, so progress cannot come from dividing kills by total; it
    // has to read as full.
    spawner->waves = 0;
    spawner->objective = swarm;
    swarm->spawner = spawner;
    go->setActive(true);
    stepFrames(1);
    swarm->IsObjectiveActive(true);
    stepFrames(2);
    EXPECT_TRUE(swarm->IsObjectiveCompleted());
    EXPECT_FLOAT_EQ(swarm->ObjectiveProgress(), 1.0f);
}

class GatherHordeTest : public EliteSwarmHordeTest {
protected:
    GatherHorde* horde(int toGather) {
        GameObject* go = GameObject::create("Horde");
        go->setActive(false);
        auto* o = go->addComponent<GatherHorde>();
        o->areaSpecificData.AreaRadius = 6.0f;
        o->gatherHordeSpecificData.EnemiesToGather = toGather;
        bomb = GameObject::create("Bomb", go->transform());
        auto* body = bomb->addComponent<Rigidbody>();
        // Kinematic keeps the bomb in place until the explosion hands it over to physics, which
        // the last test checks.
        body->setIsKinematic(true);
        o->gatherHordeSpecificData.Bomb = bomb;
        go->setActive(true);
        stepFrames(1);
        return o;
    }
    // A plain pointer that dangles once the bomb is destroyed; take a Ref first when a test
    // outlives it.
    GameObject* bomb = nullptr;
};

TEST_F(GatherHordeTest, TheCountFollowsTheLiveHostilesInsideAndTwelveGiveTenOfTen) {
    GatherHorde* o = horde(10);
    o->IsObjectiveActive(true);
    stepFrames(2);
    EXPECT_TRUE(o->isCircleActive()) << "lit wherever the hero is";
    std::vector<HealthHandler*> inside;
    // A 3 by 3 grid from 0 to 2 on both axes. Its far corner is about 2.8 units out, inside the
    // radius of 6.
    for (int i = 0; i < 9; ++i) inside.push_back(dummy({static_cast<float>(i % 3), 0, static_cast<float>(i / 3)}));
    dummy({9, 0, 0});  // outside the ring
    // Registered like the dummies and left where it was created, so its friendly type is what
    // keeps it out of the count.
    GameObject* friendly = GameObject::create("Ally");
    friendly->addComponent<HealthHandler>()->type = HealthType::TYPE_FRIENDLY;
    registry->registerObject(friendly);
    stepFrames(1);
    EXPECT_EQ(o->enemiesInRange(), 9);
    inside[0]->getHit(Vector3(), 100.0f, DamageType::TYPE_DEFAULT, nullptr);
    ASSERT_TRUE(inside[0]->isDead());
    stepFrames(1);
    EXPECT_EQ(o->enemiesInRange(), 8) << "the dead are not gathered";
    // Four more at x = -1, at most about 3.2 units out. With the 8 still alive that makes 12.
    for (int i = 0; i < 4; ++i) dummy({-1.0f, 0, static_cast<float>(-i)});
    stepFrames(1);
    EXPECT_EQ(o->enemiesInRange(), 10) << "twelve inside, clamped to ten";
    EXPECT_TRUE(o->IsObjectiveCompleted());
}

TEST_F(GatherHordeTest, TheTopCounterReadsTheGatheredShare) {
    RectTransform* panel = RectTransform::create("TopPanel", nullptr);
    auto* counter = RectTransform::create("Counter", panel)->gameObject()->addComponent<Text>();
    GameObject* missionsObject = GameObject::create("MissionController");
    missionsObject->addComponent<MissionController>()->TopObjectiveCounter = counter;
    GatherHorde* o = horde(10);
    o->IsObjectiveActive(true);
    stepFrames(1);
    for (int i = 0; i < 12; ++i) dummy({static_cast<float>(i % 4), 0, static_cast<float>(i / 4)});
    stepFrames(1);
    // Twelve stand inside, but the label shows the clamped count, never 12/10.
    EXPECT_EQ(counter->text(), "10/10");
}

TEST_F(GatherHordeTest, TheExplosionKillsHostilesWithinTheRadiusPlusTwoAndThrowsTheBomb) {
    GatherHorde* o = horde(10);
    // The radius of 6 plus 2 puts the limit at 8, and the two dummies stand just either side of it
    // at 7.9 and 8.2.
    HealthHandler* near = dummy({7.9f, 0, 0});
    HealthHandler* far = dummy({8.2f, 0, 0});
    stepFrames(1);
    // Called directly on an objective that was never started, so no gathering or countdown has to
    // come first.
    o->ExplosionFinish();
    EXPECT_TRUE(near->isDead());
    EXPECT_FALSE(far->isDead());
    EXPECT_FALSE(bomb->getComponent<Rigidbody>()->isKinematic());
    // Taken while the bomb still exists; it turns false when the object is destroyed, which the
    // plain pointer could not show.
    Ref<GameObject> bombRef(bomb);
    stepSeconds(2.1f);
    EXPECT_FALSE(bombRef) << "the bomb goes 2 s later";
}

} // namespace
} // namespace hm::game::test
