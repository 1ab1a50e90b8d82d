#include <gtest/gtest.h>

#include "content/templates/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "game/citymap/MapGenerator.h"
#include "game/mission/LevelController.h"
#include "tests/game/core/SessionTestSupport.h"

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
        campaignSize.MinMapSize = campaignSize.MaxMapSize = 40;
        eventSize.MinMapSize = eventSize.MaxMapSize = 43;
    }

    MapGenerator* city() {
        GameObject* go = GameObject::create("MapGenerator");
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
    hero->setActive(false);
    MapGenerator* g = city();
    ASSERT_TRUE(hero->activeSelf());
    const Vector3 p = hero->transform()->position();
    const int x = static_cast<int>(p.x / 5.0f);
    const int y = static_cast<int>(p.z / 5.0f);
    EXPECT_EQ(p, Vector3(5.0f * static_cast<float>(x), 0, 5.0f * static_cast<float>(y)));
    EXPECT_GE(x, 9);
    EXPECT_GE(y, 9);
    EXPECT_LE(x, g->mapData.width() - 10);
    EXPECT_LE(y, g->mapData.height() - 10);
    for (int cx = x - 1; cx <= x + 1; ++cx)
        for (int cy = y - 1; cy <= y + 1; ++cy) {
            EXPECT_TRUE(g->blockedTiles(cx, cy));
            EXPECT_NE(g->mapData(cx, cy), 2) << "no water around the start";
        }
    EXPECT_FALSE(g->blockedTiles(x + 2, y));
}

} // namespace
} // namespace hm::game
