/*
 * Checks debugging aids used in a running level: zombies dropped in rings around the hero, the
 * debug canvas's level shortcuts, and points spread over a sphere. Ring distances and sphere
 * points are plain calculations and are tested without an engine. Spawning needs a terrain
 * collider, a hero and the debug templates, which the TestEnemies fixture sets up, and its tests
 * then count and measure what appears in the scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "content/templates/Templates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/CoreServices.h"
#include "game/core/GameData.h"
#include "game/core/GameLayers.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/devtools/ConsoleManager.h"
#include "game/devtools/DebugCanvasHandler.h"
#include "game/devtools/DebugNavMeshFollowPlayer.h"
#include "game/devtools/DebugZombieSpawner.h"
#include "game/devtools/SphereMaker.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

// The number of rings is the count divided by five, rounded down, and they lie at 5, 7, 9 and so
// on. Twelve enemies give two rings, at 5 and 7; four give none.
TEST(DebugZombieRings, OneRingPerFiveEnemiesFromFiveUnitsOutTwoApart) {
    struct Case {
        int count;
        std::vector<float> rings;
    };
    for (const Case& c : {Case{0, {}}, Case{4, {}}, Case{5, {5}}, Case{9, {5}}, Case{12, {5, 7}}, Case{15, {5, 7, 9}}})
        EXPECT_EQ(DebugZombieSpawner::ringDistances(c.count), c.rings) << c.count;
}

class TestEnemies : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameLayers::registerNames();
        content::registerDebugTemplates();
        createCoreServices();
        ConsoleManager::create();
        // A flat terrain around the hero.
        GameObject* ground = GameObject::create("Ground");
        ground->setLayer(GameLayers::TerrainPlane);
        auto* box = ground->addComponent<BoxCollider>();
        // The box is one unit high and centred at -0.5, so its top lies at height 0, where spawn
        // points are expected. It reaches 100 units each way from the origin, so a ring around
        // (500, 0, 500) has no ground beneath it.
        box->setSize({200, 1, 200});
        box->setCenter({0, -0.5f, 0});
        hero = GameObject::create("Hero");
        stepFrames(1);
    }
    // Finds the spawned enemies by their follow component but returns the game objects, so that a
    // caller can destroy them whole.
    std::vector<GameObject*> zombies() {
        std::vector<GameObject*> out;
        for (DebugNavMeshFollowPlayer* z : findObjectsOfType<DebugNavMeshFollowPlayer>()) out.push_back(z->gameObject());
        return out;
    }
    GameObject* hero = nullptr;
};

TEST_F(TestEnemies, ARingIs36TerrainPointsAtTheDistance) {
    const auto points = DebugZombieSpawner::getSpawns(Vector3(), 5.0f, 1.0f);
    ASSERT_EQ(points.size(), 36u);
    // The distance is measured in the ground plane only; the height is checked separately against
    // the top of the terrain.
    for (const Vector3& p : points) {
        EXPECT_NEAR(std::hypot(p.x, p.z), 5.0f, 1e-3f);
        EXPECT_NEAR(p.y, 0.0f, 1e-3f);
    }
    // No terrain there: no points.
    EXPECT_TRUE(DebugZombieSpawner::getSpawns(Vector3(500, 0, 500), 5.0f, 1.0f).empty());
}

// The count is an upper limit: below five there is no ring and so nowhere to drop anyone, which is
// why "zombie 4" spawns none. Unreadable and negative numbers spawn none either.
TEST_F(TestEnemies, ZombieDropsAtMostTheCountOnTheRingsAroundTheHero) {
    GameObject::create("Spawner")->addComponent<DebugZombieSpawner>();
    stepFrames(1);
    struct Case {
        const char* line;
        std::size_t spawned;
        std::vector<float> distances;
    };
    for (const Case& c : {Case{"zombie 4", 0, {}}, Case{"zombie 5", 5, {5}}, Case{"zombie 12", 12, {5, 7}},
                          Case{"zombie x", 0, {}}, Case{"zombie -3", 0, {}}}) {
        // Enemies of the previous case would be counted again, so they are destroyed and a frame
        // is stepped before the next line is typed.
        for (GameObject* z : zombies()) destroy(z);
        stepFrames(1);
        ConsoleCommandManager::CallConsoleCommand(c.line);
        stepFrames(1);
        const auto made = zombies();
        EXPECT_EQ(made.size(), c.spawned) << c.line;
        for (GameObject* z : made) {
            const Vector3 p = z->transform()->position();
            const float d = std::hypot(p.x, p.z);
            bool onARing = false;
            // A zombie may stand on any of the expected rings; how the twelve are shared out
            // between 5 and 7 is not checked.
            for (float ring : c.distances) onARing = onARing || std::fabs(d - ring) < 1e-2f;
            EXPECT_TRUE(onARing) << c.line << " at " << d;
        }
    }
}

TEST_F(TestEnemies, TheCommandExistsOnlyWhileTheSpawnerIsOn) {
    GameObject* holder = GameObject::create("Spawner");
    holder->addComponent<DebugZombieSpawner>();
    stepFrames(1);
    EXPECT_TRUE(ConsoleCommandManager::IsConsoleCommandRegistered("zombie"));
    // No frame is stepped before the check, so the command has to go as soon as the object is
    // switched off.
    holder->setActive(false);
    EXPECT_FALSE(ConsoleCommandManager::IsConsoleCommandRegistered("zombie"));
}

// This fixture creates no ConsoleManager, since the tests call the canvas handler's methods
// directly.
class DebugPanel : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        createCoreServices();
        stepFrames(1);
    }
};

// Levels count from 0, so five completed ones make 4 the highest. Three more raise it to 7, and
// unlocking zero leaves it there.
TEST_F(DebugPanel, UnlockLevelsCompletesThatManyMoreLevels) {
    GameData* data = GameData::Instance();
    ASSERT_NE(data, nullptr);
    // Unlocking goes back to the main menu, whose load (when a menu scene is registered, as an
    // earlier test in the same process may leave it) takes the panel with it: each call gets its own.
    auto panel = [] { return GameObject::create("DebugCanvas")->addComponent<DebugCanvasHandler>(); };
    data->setCompletedLevels(5);  // levels 0 to 4
    panel()->unlockLevels(3);
    EXPECT_EQ(data->getHighestCompletedLevel(), 7);
    panel()->unlockLevels(0);
    EXPECT_EQ(data->getHighestCompletedLevel(), 7);
}

TEST_F(DebugPanel, LevelUpAddsExactlyTheMissingExperience) {
    GameData* data = GameData::Instance();
    auto* panel = GameObject::create("DebugCanvas")->addComponent<DebugCanvasHandler>();
    // Starts part of the way into a level. Adding a whole level's worth of experience would leave
    // 3 points over, so the zero at the end shows that just the missing part was added.
    data->addXp(3);
    const int level = data->getPlayerLevel();
    panel->levelUp();
    EXPECT_EQ(data->getPlayerLevel(), level + 1);
    EXPECT_EQ(data->getPlayerXp(), 0);
}

// The first and last points are the poles, and the seven rings between them hold 6 + 11 + 14 + 16
// + 14 + 11 + 6 = 78, which makes 80. The rings mirror each other around the equator.
TEST(PointSphere, EightyPointsLieOnSevenRingsBetweenThePoles) {
    const auto points = SphereMaker::GetPointsOnSphere2(80);
    ASSERT_EQ(points.size(), 80u);
    EXPECT_EQ(points.front(), Vector3(0, -1, 0));
    EXPECT_EQ(points.back(), Vector3(0, 1, 0));
    std::map<int, int> perRing;  // by latitude in tenths of a degree
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        EXPECT_NEAR(points[i].magnitude(), 1.0f, 1e-5f);
        // The arcsine of the height is the latitude, here turned from radians into tenths of a
        // degree: a height of 0.5 is 30 degrees, so key 300. Rounding to whole keys keeps the
        // points of one ring together despite small float differences.
        ++perRing[static_cast<int>(std::lround(std::asin(points[i].y) * 1800.0 / 3.14159265358979))];
    }
    std::vector<int> counts;
    // The map is ordered by latitude, so the counts come out from the lowest ring to the highest.
    for (const auto& [latitude, count] : perRing) counts.push_back(count);
    EXPECT_EQ(counts, (std::vector<int>{6, 11, 14, 16, 14, 11, 6}));
    EXPECT_EQ(SphereMaker::GetPointsOnSphere(10).size(), 10u);
}

} // namespace
} // namespace hm::game
