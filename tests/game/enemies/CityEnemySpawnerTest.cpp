#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshSurface.h"
#include "game/citymap/MapGenerator.h"
#include "game/citymap/MapGeneratorSettings.h"
#include "game/enemies/CityEnemySpawner.h"
#include "game/enemies/SpawnedEnemyHandler.h"
#include "tests/game/citymap/MapGeneratorTestAccess.h"
#include "tests/game/enemies/SpawnerTestSupport.h"

namespace hm::game::test {
namespace {

// The playable rectangle of the test map: (5, 5) to (105, 105).
constexpr float kMapOrigin = 5.0f;
constexpr float kMapSize = 100.0f;

class CityEnemySpawnerTest : public SpawnerFixture {
protected:
    void SetUp() override {
        SpawnerFixture::SetUp();
        settings.WallSize = 1;
        GameObject* holder = GameObject::create("MapGenerator");
        holder->setActive(false);  // the map is laid by hand, not generated
        generator = holder->addComponent<MapGenerator>();
        MapGeneratorTestAccess::prepare(*generator, settings, 1, 23, 23);
        ASSERT_NE(gd->getPlayerData(), nullptr);
        gd->getPlayerData()->highestCompletedLevelIndex = 2;
    }

    // Walkable ground under the whole map, not in the spawn test's way.
    void walkableMap() {
        GameObject* container = GameObject::create("NavMeshContainer");
        GameObject* floor = GameObject::create("Ground", container->transform());
        floor->transform()->setPosition({kMapOrigin + kMapSize / 2, -0.5f, kMapOrigin + kMapSize / 2});
        floor->addComponent<BoxCollider>()->setSize({kMapSize + 10, 1, kMapSize + 10});
        floor->setLayer(GameLayers::TerrainPlane);
        auto* surface = container->addComponent<NavMeshSurface>();
        surface->layerMask = ~LayerMask::getMask({"Player"});
        ASSERT_TRUE(surface->buildNavMesh());
    }

    CityEnemySpawner* city() {
        GameObject* go = GameObject::create("CityEnemySpawner");
        go->setActive(false);
        auto* c = go->addComponent<CityEnemySpawner>();
        c->mapGenerator = generator;
        go->setActive(true);
        stepFrames(1);
        return c;
    }

    static float groundDistance(Vector3 a, Vector2 b) { return std::hypot(a.x - b.x, a.z - b.y); }

    MapGeneratorSettings settings;
    MapGenerator* generator = nullptr;
};

TEST_F(CityEnemySpawnerTest, AMapGetsFiveByFiveCellsOfThreeEnemiesSplitByTheWeights) {
    walkableMap();
    makeHero({-500, 0, -500});
    standardPools(4);
    weights({{kPlain, 3, false}, {kAnarchist, 1, false}});
    CityEnemySpawner* c = city();
    EXPECT_EQ(c->GetMaxEnemiesCount(), 75);
    ASSERT_EQ(c->getEnemiesInfo().size(), 75u);
    EXPECT_EQ(c->getPlannedCount(kPlain), 56);
    EXPECT_EQ(c->getPlannedCount(kAnarchist), 19);

    // Planning order: cells column by column, three enemies each, inside the cell's inner part.
    const float cell = kMapSize * 0.2f;
    for (std::size_t n = 0; n < 75; ++n) {
        const int i = static_cast<int>(n / 3) / 5;
        const int j = static_cast<int>(n / 3) % 5;
        const Vector2 p = c->getEnemiesInfo()[n]->RootPosition;
        EXPECT_GE(p.x, kMapOrigin + cell * static_cast<float>(i) + 0.15f * cell - 0.01f) << n;
        EXPECT_LE(p.x, kMapOrigin + cell * static_cast<float>(i + 1) - 0.15f * cell + 0.01f) << n;
        EXPECT_GE(p.y, kMapOrigin + cell * static_cast<float>(j) + 0.15f * cell - 0.01f) << n;
        EXPECT_LE(p.y, kMapOrigin + cell * static_cast<float>(j + 1) - 0.15f * cell + 0.01f) << n;
        if (n % 3 != 0) {
            const Vector2 q = c->getEnemiesInfo()[n - 1]->RootPosition;
            EXPECT_GE((p - q).sqrMagnitude(), 6.0f - 1e-3f) << "spaced within its cell";
        }
    }
    EXPECT_EQ(activeEnemies(kPlain) + activeEnemies(kAnarchist), 0) << "nobody near the hero yet";
}

TEST_F(CityEnemySpawnerTest, OnlyEnemiesNearTheHeroArePlacedAndADespawnedOneComesBackWithItsHealth) {
    walkableMap();
    GameObject* hero = makeHero({30, 0, 30});
    standardPools(40);
    weights({{kPlain, 1, false}});
    CityEnemySpawner* c = city();
    stepFrames(1);
    int placed = 0;
    EnemyInfo* near = nullptr;
    for (const auto& record : c->getEnemiesInfo()) {
        const float d = groundDistance(hero->transform()->position(), record->RootPosition);
        if (record->EnemySpawned) {
            ++placed;
            EXPECT_LE(d, 30.0f + 0.01f);
            ASSERT_NE(record->EnemyObject.get(), nullptr);
            EXPECT_LT(groundDistance(record->EnemyObject->transform()->position(), record->RootPosition), 3.7f + 0.5f);
            if (!near) near = record.get();
        } else {
            EXPECT_GT(d, 30.0f - 0.01f) << "a near record without a free spot would be rare on open ground";
        }
    }
    ASSERT_GT(placed, 0);
    ASSERT_NE(near, nullptr);
    GameObject* body = near->EnemyObject.get();
    ASSERT_NE(body->getComponent<SpawnedEnemyHandler>(), nullptr);
    near->HealthHandler->setHealth(40.0f);

    // The hero walks off: the idle enemy goes back to its pool and its record keeps its health.
    hero->transform()->setPosition({104, 0, 104});
    const float left = Time::time();
    while (near->EnemySpawned && Time::time() - left < 15.0f) stepFrames(5);
    ASSERT_FALSE(near->EnemySpawned);
    EXPECT_FALSE(near->EnemyKilled);
    EXPECT_FLOAT_EQ(near->DeSpawnHealth, 40.0f);

    hero->transform()->setPosition({30, 0, 30});
    stepFrames(2);
    ASSERT_TRUE(near->EnemySpawned);
    EXPECT_FLOAT_EQ(near->HealthHandler->getHealth(), 40.0f);

    // Killed, it stays dead whatever the hero does.
    GameObject* lastBody = near->EnemyObject.get();
    lastBody->getComponent<HealthHandler>()->kill();
    stepFrames(1);
    EXPECT_TRUE(near->EnemyKilled);
    // A placement would hand the record a body again.
    near->EnemyObject = nullptr;
    hero->transform()->setPosition({104, 0, 104});
    stepSeconds(3.0f);
    hero->transform()->setPosition({30, 0, 30});
    stepFrames(3);
    EXPECT_TRUE(near->EnemyKilled);
    EXPECT_EQ(near->EnemyObject.get(), nullptr) << "never placed again";
}

TEST_F(CityEnemySpawnerTest, TheFirstMissionAndLiveEventsHaveNoCityEnemies) {
    walkableMap();
    makeHero({30, 0, 30});
    standardPools(4);
    weights({{kPlain, 1, false}});
    gd->getPlayerData()->highestCompletedLevelIndex = -1;
    CityEnemySpawner* first = city();
    EXPECT_FALSE(first->enabled());
    EXPECT_TRUE(first->getEnemiesInfo().empty());

    gd->getPlayerData()->highestCompletedLevelIndex = 4;
    mission->MissionType = MissionType::LiveEvent;
    CityEnemySpawner* live = city();
    EXPECT_FALSE(live->enabled());
    stepFrames(2);
    EXPECT_TRUE(live->getEnemiesInfo().empty());
    EXPECT_EQ(activeEnemies(kPlain), 0);
}

TEST_F(CityEnemySpawnerTest, ACityWithoutWalkableGroundLeavesItsEnemiesOutInsteadOfHanging) {
    makeHero({30, 0, 30});
    standardPools(4);
    weights({{kPlain, 1, false}});
    CityEnemySpawner* c = city();
    EXPECT_TRUE(c->isPlanned());
    EXPECT_TRUE(c->getEnemiesInfo().empty());
    EXPECT_TRUE(log->contains("75 planned enemies found no free walkable spot", LogType::Warning));
}

} // namespace
} // namespace hm::game::test
