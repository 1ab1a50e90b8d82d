/*
 * Builds the city inside a running session and checks what the session decides: the seed, which
 * settings apply, where the hero starts and where the objectives stand. A test first sets the
 * session data or plays a stage, then registers the hero with a LevelController where it needs
 * one, and calls city() last, because the generator does its work as it is activated. The checks
 * then read the finished grids and the positions of the objects.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "content/templates/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "game/citymap/MapGenerator.h"
#include "game/mission/LevelController.h"
#include "tests/game/core/SessionTestSupport.h"
#include "tests/support/MissionStage.h"

namespace hm::game {
namespace {

// The generator inside a run: the profile hub gives the seed and the mission's type the settings.
class CityOfARun : public test::SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        content::registerTemplates();
        build({chapter("A", 1)});
        startProfile();
        // Minimum equals maximum, so the size draw has one possible result. The two assets differ,
        // 40 against 43, so the map's width shows which one was used.
        campaignSize.MinMapSize = campaignSize.MaxMapSize = 40;
        eventSize.MinMapSize = eventSize.MaxMapSize = 43;
    }

    MapGenerator* city() {
        GameObject* go = GameObject::create("MapGenerator");
        // Kept inactive while the component is added and given its settings, since waking starts
        // the build. The settings are handed over by address and belong to the fixture, so they
        // have to outlive the generator.
        go->setActive(false);
        auto* g = go->addComponent<MapGenerator>();
        g->CampaignMapSettings.set(&campaignSize);
        g->EventMapSettings.set(&eventSize);
        go->setActive(true);
        return g;
    }

    MapGeneratorSettings campaignSize;
    MapGeneratorSettings eventSize;
};

TEST_F(CityOfARun, ACampaignMissionUsesTheCampaignSettingsAndTheSessionSeed) {
    gd->setSessionDataForLevel(0, find("A_P1"));
    // Puts the global random state at an unrelated value, so the seed below has to come from the
    // session.
    Random::initState(99);
    MapGenerator* g = city();
    EXPECT_EQ(g->randomSeed, gd->getSessionLevelSeed());
    EXPECT_EQ(g->mapData.width(), 40);
    EXPECT_EQ(g->settings.get(), &campaignSize);
}

TEST_F(CityOfARun, ALiveEventMissionUsesTheEventSettings) {
    Mission* eventMission = mission("HORDE_1", MissionType::LiveEvent);
    Tournament tournament;
    tournament.tournamentId = 12;
    tournament.startTimestamp = 1000;
    tournament.mission = eventMission;
    gd->setSessionDataForLevel(0, eventMission, &tournament);
    gd->setSessionLiveEvent(tournament);
    MapGenerator* g = city();
    // This is the start timestamp 1000 plus the tournament id 12.
    EXPECT_EQ(g->randomSeed, 1012);
    EXPECT_EQ(g->mapData.width(), 43);
    EXPECT_EQ(g->mapData.height(), 43);
    EXPECT_EQ(g->settings.get(), &eventSize);
}

TEST_F(CityOfARun, TheHeroLandsOnAFreeCellAwayFromTheEdgesWithItsSurroundingsReserved) {
    gd->setSessionDataForLevel(0, find("A_P1"));
    GameObject* hero = GameObject::create("Hero");
    auto* level = GameObject::create("LevelController")->addComponent<LevelController>();
    level->player = hero;
    // The hero is switched off before the build, so finding it active afterwards shows that the
    // generator switched it on.
    hero->setActive(false);
    MapGenerator* g = city();
    ASSERT_TRUE(hero->activeSelf());
    const Vector3 p = hero->transform()->position();
    const int x = static_cast<int>(p.x / 5.0f);
    const int y = static_cast<int>(p.z / 5.0f);
    EXPECT_EQ(p, Vector3(5.0f * static_cast<float>(x), 0, 5.0f * static_cast<float>(y)));
    // Nine cells stay free towards each edge: with a width of 40 the hero's column lies between 9
    // and 30.
    EXPECT_GE(x, 9);
    EXPECT_GE(y, 9);
    EXPECT_LE(x, g->mapData.width() - 10);
    EXPECT_LE(y, g->mapData.height() - 10);
    for (int cx = x - 1; cx <= x + 1; ++cx)
        for (int cy = y - 1; cy <= y + 1; ++cy) {
            EXPECT_TRUE(g->blockedTiles(cx, cy));
            EXPECT_NE(g->mapData(cx, cy), 2) << "no water around the start";
        }
    // The reserved area is 3 × 3 cells, so two cells to the side is free again.
    EXPECT_FALSE(g->blockedTiles(x + 2, y));
}

TEST_F(CityOfARun, TheMissionsObjectivesAreMadeAndStandOnCellsOfTheirOwn) {
    hm::test::MissionStage stage;
    GameObject* tpl = GameObject::create("AreaTemplate");
    tpl->setActive(false);
    tpl->addComponent<hm::test::ScriptedObjective>();
    stage.addFromTemplate(tpl);
    stage.addFromTemplate(tpl);
    stage.play();
    GameObject* hero = GameObject::create("Hero");
    auto* level = GameObject::create("LevelController")->addComponent<LevelController>();
    level->player = hero;
    MapGenerator* g = city();
    std::vector<Vector2Int> cells{{static_cast<int>(hero->transform()->position().x / 5.0f),
                                   static_cast<int>(hero->transform()->position().z / 5.0f)}};
    for (const ObjectiveData& entry : stage.mission->ObjectivesData) {
        ASSERT_NE(entry.ObjectiveObject.get(), nullptr) << "made by the city";
        const Vector3 p = entry.ObjectiveObject->transform()->position();
        const Vector2Int c(static_cast<int>(p.x / 5.0f), static_cast<int>(p.z / 5.0f));
        EXPECT_EQ(p, Vector3(5.0f * static_cast<float>(c.x), 0, 5.0f * static_cast<float>(c.y)));
        EXPECT_TRUE(g->blockedTiles(c.x, c.y));
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                EXPECT_NE(g->mapData(c.x + dx, c.y + dy), 2) << "no water";
                EXPECT_NE(g->mapData(c.x + dx, c.y + dy), 4) << "no road";
            }
        // Five cells apart along one axis is enough. The list starts with the hero's cell, and c
        // is added after the check so that it is not compared with itself.
        for (const Vector2Int other : cells) EXPECT_TRUE(std::abs(other.x - c.x) >= 5 || std::abs(other.y - c.y) >= 5);
        cells.push_back(c);
    }
}

} // namespace
} // namespace hm::game
