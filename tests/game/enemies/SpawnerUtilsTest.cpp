/*
 * Checks how SpawnerUtils finds free spots, takes an enemy from its pool, places it, and sets it
 * up by mode and flags. Most tests lay ground, make a hero and create the pools before the first
 * SpawnEnemy call, then compare the returned enemy with the EnemySpawned event and the session
 * counters. Later tests follow a pooled body through death, far despawn and reuse, where nothing
 * from one life may leak into the next. The last one measures the clearance an enemy needs from
 * its collider.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "game/enemies/ChaseAIAction.h"
#include "game/enemies/EliteEnemyHandler.h"
#include "game/enemies/SpawnedEnemyHandler.h"
#include "game/enemies/WanderingAIAction.h"
#include "tests/game/enemies/SpawnerTestSupport.h"

namespace hm::game::test {
namespace {

class SpawnerUtilsTest : public SpawnerFixture {
protected:
    // Walkable ground that the spawn test does not count as an obstacle.
    void ground(float size) {
        bakeGround(size);
        // The spawn test leaves the TerrainPlane layer out, so the ground an enemy stands on does
        // not block its own spot. On another layer it would count as an obstacle.
        if (GameObject* g = GameObject::find("Ground")) g->setLayer(GameLayers::TerrainPlane);
    }
    // Height is left out, since a placed enemy's y need not equal the y that was asked for.
    static float groundDistance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
};

TEST_F(SpawnerUtilsTest, AProbeTriesThirtySixDirectionsInAngleOrderAtTwoToAboutThreePointSixEight) {
    const Vector3 centre(10, 0, -4);
    const std::vector<Vector3> points = SpawnerUtils::GetAvailableSpawns(centre, 3.0f, 1.0f);
    ASSERT_EQ(points.size(), 36u) << "nothing blocks an empty world";
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector3 d = points[i] - centre;
        EXPECT_FLOAT_EQ(points[i].y, centre.y);
        const float distance = d.magnitude();
        EXPECT_GE(distance, 2.0f - 1e-4f);
        // With radius 3 the distance runs from 3 * 1 / 1.5 = 2 up to 3 * (sin(1) + 1) / 1.5, about
        // 3.683. The small margins only absorb float error.
        EXPECT_LE(distance, 3.0f * (std::sin(1.0f) + 1.0f) / 1.5f + 1e-4f);
        // 0 degrees faces +z, 90 faces +x.
        float angle = std::atan2(d.x, d.z) * 180.0f / 3.14159265f;
        // atan2 gives -180 to 180, so the point at index 27 comes out as -90 and becomes 270. The
        // -0.01 limit keeps a rounding error around 0 degrees from turning index 0 into 360.
        if (angle < -0.01f) angle += 360.0f;
        EXPECT_NEAR(angle, 10.0f * static_cast<float>(i), 0.01f);
    }

    // A crate right ahead blocks the first direction and only the directions it covers.
    GameObject* crate = GameObject::create("Crate");
    // The crate covers z from 2.35 to 2.85 ahead of the centre, inside the 2 to 3.68 ring that the
    // probe uses.
    crate->transform()->setPosition(centre + Vector3(0, 0, 2.6f));
    crate->addComponent<BoxCollider>()->setSize({0.5f, 2, 0.5f});
    stepFrames(1);
    const std::vector<Vector3> blocked = SpawnerUtils::GetAvailableSpawns(centre, 3.0f, 1.0f);
    EXPECT_LT(blocked.size(), 36u);
    // Each point the probe still returns has to pass the single-point test with the same
    // clearance, so the two functions must agree on what blocks.
    for (const Vector3& p : blocked) EXPECT_TRUE(SpawnerUtils::CanSpawnAtGivenPosition(p, 1.0f));
    EXPECT_FALSE(SpawnerUtils::CanSpawnAtGivenPosition(centre + Vector3(0, 0, 2.6f), 1.0f));
}

TEST_F(SpawnerUtilsTest, TheGroundPlaneDoesNotBlockASpawnPointButOtherLayersDo) {
    ground(40);
    EXPECT_TRUE(SpawnerUtils::CanSpawnAtGivenPosition({0, 0, 0}, 2.0f));
    GameObject* enemy = makeEnemy({0, 0, 0}, {}, false);
    stepFrames(1);
    // The enemy's pivot is only 0.5 away, well within the clearance of 1.
    EXPECT_FALSE(SpawnerUtils::CanSpawnAtGivenPosition({0.5f, 0, 0}, 1.0f)) << "another enemy stands there";
    (void)enemy;
}

TEST_F(SpawnerUtilsTest, APlacedEnemyIsCountedAnnouncedTurnedAndModed) {
    ground(60);
    GameObject* hero = makeHero({0, 0, 0});
    standardPools(3);
    int announced = 0;
    GameObject* lastAnnounced = nullptr;
    // The listener captures locals by reference. That holds because the event is cleared in
    // TearDown and nothing spawns between the end of the test body and that point.
    SpawnerUtils::EnemySpawned.add([&](GameObject* e) {
        ++announced;
        lastAnnounced = e;
    });

    GameObject* plain = SpawnerUtils::SpawnEnemy({5, 0, 5}, kPlain, EnemyMode::Normal);
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(plain->activeSelf());
    EXPECT_LT(groundDistance(plain->transform()->position(), {5, 0, 5}), 0.3f);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(lastAnnounced, plain);
    // The static counter and the session's own count are kept apart, and one placement has to
    // raise both by one.
    EXPECT_EQ(SpawnerUtils::EnemiesSpawnedCount, 1);
    EXPECT_EQ(gd->getSessionData().enemySpawnCount, 1);
    // Without the two flags a normal enemy carries neither an elite nor a despawn component.
    EXPECT_EQ(plain->getComponent<EliteEnemyHandler>(), nullptr);
    EXPECT_EQ(plain->getComponent<SpawnedEnemyHandler>(), nullptr);

    GameObject* chaser = SpawnerUtils::SpawnEnemy({-5, 0, 5}, kPlain, EnemyMode::Chase);
    ASSERT_NE(chaser, nullptr);
    EXPECT_EQ(chaser->getComponent<ChaseAIAction>()->GetTarget(), hero);
    EXPECT_EQ(chaser->getComponent<WanderingAIAction>()->attentionTarget(), hero);
    // Chase mode fills the detection at once: the progress is already 1 with no frame stepped
    // since the spawn.
    EXPECT_FLOAT_EQ(chaser->getComponent<WanderingAIAction>()->detectEnemyProgress(), 1.0f);

    // The fourth argument asks for the skull marker and the fifth for the far despawn. Elite mode
    // is what adds EliteEnemyHandler.
    GameObject* elite = SpawnerUtils::SpawnEnemy({5, 0, -5}, kAnarchist, EnemyMode::Elite, true, true);
    ASSERT_NE(elite, nullptr);
    EXPECT_NE(elite->getComponent<EliteEnemyHandler>(), nullptr);
    EXPECT_NE(elite->getComponent<SpawnedEnemyHandler>(), nullptr);
    EXPECT_NE(elite->transform()->find("EliteSkullSprite(Clone)"), nullptr) << "the skull marker rides on it";
    EXPECT_EQ(announced, 3);
    EXPECT_EQ(SpawnerUtils::EnemiesSpawnedCount, 3);
}

TEST_F(SpawnerUtilsTest, TheHeadingIsTurnedByARandomAngleOnTopOfTheCurrentOne) {
    ground(60);
    makeHero({0, 0, 0});
    standardPools(8);
    std::vector<float> yaws;
    for (int i = 0; i < 6; ++i) {
        // The six spots run from x = -8 to 7 in steps of 3, which keeps the enemies out of each
        // other's way.
        GameObject* e = SpawnerUtils::SpawnEnemy({static_cast<float>(i) * 3 - 8, 0, 6}, kPlain);
        ASSERT_NE(e, nullptr);
        yaws.push_back(e->transform()->rotation().eulerAngles().y);
    }
    int different = 0;
    // Five headings are compared with the first, and four must differ by more than a degree, so
    // one near match is allowed. The fixture seeds Random, which makes the draws repeat from run
    // to run.
    for (std::size_t i = 1; i < yaws.size(); ++i) different += std::fabs(yaws[i] - yaws[0]) > 1.0f ? 1 : 0;
    EXPECT_GE(different, 4) << "headings are drawn, not fixed";
}

TEST_F(SpawnerUtilsTest, ADryPoolThatMayNotGrowGivesNothingAndCountsNothing) {
    ground(60);
    makeHero({0, 0, 0});
    // One body per id and no growth, so the first enemy, which is still active, leaves the pool
    // dry for the second call.
    standardPools(1, false);
    int announced = 0;
    SpawnerUtils::EnemySpawned.add([&](GameObject*) { ++announced; });
    ASSERT_NE(SpawnerUtils::SpawnEnemy({3, 0, 3}, kPlain), nullptr);
    EXPECT_EQ(SpawnerUtils::SpawnEnemy({-3, 0, 3}, kPlain), nullptr);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(SpawnerUtils::EnemiesSpawnedCount, 1);
    EXPECT_EQ(gd->getSessionData().enemySpawnCount, 1);
}

TEST_F(SpawnerUtilsTest, ADeathRecordsOneKillAndADespawnNone) {
    ground(120);
    GameObject* hero = makeHero({0, 0, 0});
    standardPools(3);
    GameObject* doomed = SpawnerUtils::SpawnEnemy({4, 0, 0}, kPlain, EnemyMode::Normal, false, true);
    ASSERT_NE(doomed, nullptr);
    stepFrames(2);
    doomed->getComponent<HealthHandler>()->kill();
    stepFrames(2);
    EXPECT_EQ(gd->getSessionData().enemyKillCount, 1);
    EXPECT_FALSE(doomed->activeSelf());

    // A wanderer left far behind goes back to its pool without a kill.
    GameObject* wanderer = SpawnerUtils::SpawnEnemy({0, 0, 8}, kPlain, EnemyMode::Normal, false, true);
    ASSERT_NE(wanderer, nullptr);
    auto* despawner = wanderer->getComponent<SpawnedEnemyHandler>();
    ASSERT_NE(despawner, nullptr);
    int despawns = 0;
    despawner->OnEnemyDespawn.add([&](EnemyInfo* info) {
        ++despawns;
        EXPECT_EQ(info, nullptr) << "a wave enemy carries no city record";
    });
    // The wanderer near (0, 0, 8) is now about 65 units away, and the four seconds give the
    // despawn time to happen.
    hero->transform()->setPosition({50, 0, 50});
    stepSeconds(4.0f);
    EXPECT_FALSE(wanderer->activeSelf());
    EXPECT_EQ(despawns, 1);
    // Still the one kill from the first enemy: the despawn raised its own event and left the count
    // alone.
    EXPECT_EQ(gd->getSessionData().enemyKillCount, 1);
    stepFrames(1);
    EXPECT_EQ(wanderer->getComponent<SpawnedEnemyHandler>(), nullptr) << "the component goes with the switch-off";
}

TEST_F(SpawnerUtilsTest, AnEnemyThatChasesTheHeroIsNeverDespawnedHoweverFar) {
    ground(160);
    GameObject* hero = makeHero({0, 0, 0});
    standardPools(2);
    GameObject* chaser = SpawnerUtils::SpawnEnemy({0, 0, 6}, kPlain, EnemyMode::Chase, false, true);
    ASSERT_NE(chaser, nullptr);
    // A chase that holds on much farther than the despawn distance.
    chaser->getComponent<ChaseAIAction>()->chaseMaxDistance = 100.0f;
    stepSeconds(1.0f);
    hero->transform()->setPosition({0, 0, -34});
    // Both are put back in place after the first second of chasing, 40 units apart, so that the
    // gap is still above 35 once the chaser has run for another 0.1 s.
    chaser->transform()->setPosition({0, 0, 6});
    stepSeconds(0.1f);
    ASSERT_GT(Vector3::distance(chaser->transform()->position(), hero->transform()->position()), 35.0f);
    stepSeconds(3.0f);
    EXPECT_TRUE(chaser->activeSelf());
    EXPECT_EQ(chaser->getComponent<ChaseAIAction>()->GetTarget(), hero);
}

TEST_F(SpawnerUtilsTest, AnEnemyWithoutAWanderingActionIsNeverFarDespawned) {
    ground(60);
    makeHero({0, 0, 0});
    // The template has a collider and health but no AI at all, which is enough to be pooled and
    // placed.
    Resources::registerTemplate("Tests/Spawner/Statue", [] {
        GameObject* root = GameObject::create("Statue");
        root->addComponent<BoxCollider>()->setSize({1, 2, 1});
        root->addComponent<HealthHandler>()->type = HealthType::TYPE_HOSTILE;
        return root;
    });
    pools({{kPlain, "Tests/Spawner/Statue"}}, 2);
    GameObject* statue = SpawnerUtils::SpawnEnemy({3, 0, 3}, kPlain, EnemyMode::Normal, false, true);
    ASSERT_NE(statue, nullptr);
    // The far despawn was asked for, yet SpawnEnemy leaves the component off and logs no error
    // about it.
    EXPECT_EQ(statue->getComponent<SpawnedEnemyHandler>(), nullptr);
    EXPECT_FALSE(log->containsError("no wandering action")) << "enemies that hold their ground are no fault";

    // Added by hand, the component refuses itself too.
    log->clear();
    // Put on directly, the component does log the error and removes itself, while the enemy stays
    // active.
    statue->addComponent<SpawnedEnemyHandler>();
    stepFrames(2);
    EXPECT_EQ(statue->getComponent<SpawnedEnemyHandler>(), nullptr);
    EXPECT_TRUE(log->containsError("no wandering action"));
    EXPECT_TRUE(statue->activeSelf());
}

TEST_F(SpawnerUtilsTest, APooledEnemyPlacedAgainWithoutFarDespawnCarriesNoDespawnComponent) {
    ground(60);
    makeHero({0, 0, 0});
    standardPools(1);
    GameObject* first = SpawnerUtils::SpawnEnemy({3, 0, 3}, kPlain, EnemyMode::Normal, false, true);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->getComponent<SpawnedEnemyHandler>(), nullptr);
    stepFrames(1);
    first->setActive(false);
    stepFrames(1);
    GameObject* second = SpawnerUtils::SpawnEnemy({-3, 0, 3}, kPlain, EnemyMode::Normal, false, false);
    // The pool holds one body, now switched off, so it is the one handed out again. Without this
    // check the next assertion could pass on a fresh enemy that never had the component.
    ASSERT_EQ(second, first) << "the same pooled body";
    stepFrames(1);
    EXPECT_EQ(second->getComponent<SpawnedEnemyHandler>(), nullptr);
}

TEST_F(SpawnerUtilsTest, TheSkullMarkerGoesAtDeathAndDoesNotFollowADespawnedEnemyIntoItsNextLife) {
    ground(60);
    makeHero({0, 0, 0});
    standardPools(1);
    GameObject* marked = SpawnerUtils::SpawnEnemy({3, 0, 3}, kPlain, EnemyMode::Normal, true, false);
    ASSERT_NE(marked, nullptr);
    ASSERT_NE(marked->transform()->find("EliteSkullSprite(Clone)"), nullptr);
    stepFrames(1);
    // First way out: death removes the marker itself, before the body is used again.
    marked->getComponent<HealthHandler>()->kill();
    stepFrames(1);
    EXPECT_EQ(marked->transform()->find("EliteSkullSprite(Clone)"), nullptr);

    GameObject* again = SpawnerUtils::SpawnEnemy({3, 0, 3}, kPlain, EnemyMode::Normal, true, false);
    ASSERT_EQ(again, marked);
    stepFrames(1);
    // Second way out: no death happens, so the marker has to be gone by the next placement, which
    // does not ask for one.
    again->setActive(false);  // sent back without dying, as a far despawn does
    stepFrames(1);
    GameObject* plain = SpawnerUtils::SpawnEnemy({3, 0, 3}, kPlain, EnemyMode::Normal, false, false);
    ASSERT_EQ(plain, marked);
    stepFrames(1);
    EXPECT_EQ(plain->transform()->find("EliteSkullSprite(Clone)"), nullptr);
}

TEST_F(SpawnerUtilsTest, TheClearanceIsHalfTheLargerGroundExtentOfTheColliderAndAtLeastOne) {
    Resources::registerTemplate("Tests/Spawner/Wide", [] {
        GameObject* root = GameObject::create("Wide");
        root->addComponent<BoxCollider>()->setSize({3.2f, 2, 1});
        return root;
    });
    Resources::registerTemplate("Tests/Spawner/Slim", [] {
        GameObject* root = GameObject::create("Slim");
        root->addComponent<BoxCollider>()->setSize({0.6f, 2, 0.6f});
        return root;
    });
    pools({{kPlain, "Tests/Spawner/Slim"}, {kAnarchist, "Tests/Spawner/Wide"}}, 1);
    // Half of the slim 0.6 collider is 0.3, which the minimum lifts to 1. The wide one gives 3.2 /
    // 2 = 1.6; its height of 2 plays no part.
    EXPECT_FLOAT_EQ(SpawnerUtils::GetCheckRadiusForEnemy(kPlain), 1.0f);
    EXPECT_NEAR(SpawnerUtils::GetCheckRadiusForEnemy(kAnarchist), 1.6f, 1e-4f);
    EXPECT_FLOAT_EQ(SpawnerUtils::GetCheckRadiusForEnemy(kRunner), 1.0f) << "no pool to measure";
    // For a group the largest clearance wins: 1, 1 and 1.6 give 1.6, even with an id in the list
    // that has no pool.
    EXPECT_NEAR(SpawnerUtils::GetCheckRadiusForEnemySpecs({kPlain, kRunner, kAnarchist}), 1.6f, 1e-4f);
    EXPECT_EQ(activeEnemies(kAnarchist), 0) << "the measured enemy went back to its pool";
}

} // namespace
} // namespace hm::game::test
