/*
 * Runs two kinds of objective spawner through the events of a capture area and checks how many
 * enemies they place and which of them chase. Every test builds a spawner, gives it the area as
 * its objective, steps a frame, then invokes the objective's events by hand and lets time pass.
 * The results come from the EnemySpawned listener, which fills one list of placements, so a test
 * that needs a fresh count has to clear that list first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Transform.h"
#include "game/enemies/ChaseAIAction.h"
#include "game/enemies/ObjectiveEnemySpawner.h"
#include "game/enemies/ObjectivePlayerEnemySpawner.h"
#include "game/objectives/CaptureArea.h"
#include "tests/game/enemies/SpawnerTestSupport.h"

namespace hm::game::test {
namespace {

// One placement as it was announced: who, and whether it set off after the hero.
struct Placement {
    GameObject* enemy;
    bool chasing;
};

class ObjectiveSpawnersTest : public SpawnerFixture {
protected:
    void SetUp() override {
        SpawnerFixture::SetUp();
        bakeGround(160);
        if (GameObject* g = GameObject::find("Ground")) g->setLayer(GameLayers::TerrainPlane);
        hero = makeHero({0, 0, -20});
        standardPools(30);
        weights({{kPlain, 1, false}});
        // Added after the base SetUp, which clears EnemySpawned. The base TearDown clears it
        // again, so this lambda, which holds `this`, is gone before the fixture is. The chase
        // target is read at the moment of the announcement: an enemy that notices the hero later
        // still counts as not chasing.
        SpawnerUtils::EnemySpawned.add([this](GameObject* e) {
            auto* chase = e->getComponent<ChaseAIAction>();
            placements.push_back({e, chase && chase->GetTarget() == hero});
        });
    }

    // An area objective of radius 6 at the origin with its own spawner.
    ObjectiveEnemySpawner* areaWithSpawner(int waves) {
        GameObject* go = GameObject::create("HoldTheArea");
        auto* area = go->addComponent<CaptureArea>();
        area->areaSpecificData.AreaRadius = 6.0f;
        auto* s = go->addComponent<ObjectiveEnemySpawner>();
        s->waves = waves;
        s->spawnerSettings = EnemySpawnerSettings{40, 2, 1.0f};
        s->objective = area;
        objective = area;
        stepFrames(1);
        return s;
    }

    int chasing() const {
        int n = 0;
        for (const Placement& p : placements) n += p.chasing ? 1 : 0;
        return n;
    }

    GameObject* hero = nullptr;
    Objective* objective = nullptr;
    std::vector<Placement> placements;
};

TEST_F(ObjectiveSpawnersTest, AnObjectivesSpawnerSendsItsActivationWaveThenChasingWavesWavesInAll) {
    struct Case {
        int waves;
        int placed;
    };
    // With two enemies a wave, 3 waves place 6: two at activation, then two timed waves of two.
    // With 0 waves the activation pair still comes, although GetTotalEnemiesCount gives 2 * 0 = 0.
    for (const Case c : {Case{0, 2}, Case{3, 6}}) {
        placements.clear();
        ObjectiveEnemySpawner* s = areaWithSpawner(c.waves);
        EXPECT_FLOAT_EQ(s->getDistanceFromCenter(), 6.0f) << "the area's radius";
        EXPECT_EQ(s->GetTotalEnemiesCount(), 2 * c.waves);

        objective->ObjectiveActivatedEvent.invoke();
        stepSeconds(1.0f);
        ASSERT_EQ(placements.size(), 2u) << "placed while the spawner is still off";
        EXPECT_EQ(chasing(), 0) << "the activation wave wanders";
        EXPECT_FALSE(s->IsSpawnerActive());

        objective->ObjectiveStartedEvent.invoke();
        EXPECT_TRUE(s->IsSpawnerActive());
        stepSeconds(12.0f);
        EXPECT_EQ(static_cast<int>(placements.size()), c.placed) << c.waves << " waves";
        EXPECT_EQ(chasing(), c.placed - 2) << "the timed waves come for the hero";
        objective->ObjectiveCompletedEvent.invoke();
        EXPECT_FALSE(s->IsSpawnerActive());
        // Both the spawner and its enemies are removed before the next case builds an area at the
        // same spot.
        destroy(s->gameObject());
        for (const Placement& p : placements) p.enemy->setActive(false);
        stepFrames(1);
    }
}

TEST_F(ObjectiveSpawnersTest, LosingAnEnemyWhileOffSwitchesTheObjectivesSpawnerOn) {
    ObjectiveEnemySpawner* s = areaWithSpawner(3);
    objective->ObjectiveActivatedEvent.invoke();
    stepSeconds(1.0f);
    ASSERT_EQ(placements.size(), 2u);
    ASSERT_FALSE(s->IsSpawnerActive());
    // ObjectiveStartedEvent is never invoked in this test, so only the death can have switched the
    // spawner on.
    placements.front().enemy->getComponent<HealthHandler>()->kill();
    stepFrames(1);
    EXPECT_TRUE(s->IsSpawnerActive()) << "killing one of the place's guards starts the waves";
    EXPECT_NEAR(s->getLastWaveTimestamp(), Time::time(), 0.05f);
}

TEST_F(ObjectiveSpawnersTest, TheFollowingSpawnerSendsWavesPlusOneAroundTheHeroAndStaysWhenOff) {
    GameObject* go = GameObject::create("Survive");
    auto* area = go->addComponent<CaptureArea>();
    auto* s = go->addComponent<ObjectivePlayerEnemySpawner>();
    s->waves = 3;
    s->respawnRadius = 10.0f;
    s->spawnerSettings = EnemySpawnerSettings{40, 2, 1.0f};
    s->objective = area;
    stepFrames(1);

    hero->transform()->setPosition({20, 0, 20});
    area->ObjectiveActivatedEvent.invoke();
    EXPECT_TRUE(s->IsSpawnerActive());
    stepSeconds(12.0f);
    // The activation wave comes on top of `waves` here: (3 + 1) * 2 = 8, where the area's own
    // spawner with 3 waves places 6.
    EXPECT_EQ(placements.size(), 8u) << "the activation wave and three timed waves";
    EXPECT_EQ(chasing(), 8);
    for (const Placement& p : placements)
        EXPECT_LT(Vector3::distance(p.enemy->transform()->position(), {20, 0, 20}), 10.0f * 1.25f + 3.0f);
    EXPECT_EQ(go->transform()->position(), Vector3(0, 0, 0)) << "the objective itself stays put";

    area->ObjectiveCompletedEvent.invoke();
    // Read after completion and before the hero moves, so any later following would show as a
    // difference.
    const Vector3 last = s->getFollowedPosition();
    hero->transform()->setPosition({-30, 0, 10});
    stepSeconds(1.0f);
    EXPECT_EQ(s->getFollowedPosition(), last) << "off, it stays where it last followed the hero";
}

} // namespace
} // namespace hm::game::test
