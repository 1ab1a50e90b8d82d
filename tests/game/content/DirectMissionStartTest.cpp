#include <gtest/gtest.h>

#include <string>

#include "content/scenes/Scenes.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderSystem.h"
#include "game/core/GameData.h"
#include "game/objectives/Mission.h"
#include "tests/game/core/FlowTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

// `--scene Game --mission ID`: the mission scene started without a prepared run plays the mission
// named on the command line, a planet at its place in the campaign, a city tile as a city-map run.
class DirectMissionStart : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        test::flow::resetProcessState();
        engine->service<RenderSystem>();
        Physics::installPrimitiveColliders();
        content::registerScenes();
    }
    void TearDown() override {
        content::setDirectStartMission("");
        EngineFixture::TearDown();
    }
};

TEST_F(DirectMissionStart, PlanetsAndCityTilesAreFoundByIdAndAnUnknownIdPlaysTheFirstMission) {
    struct Case {
        const char* asked;
        const char* played;
        int level;  // -1: not checked (a city-map run keeps its own)
        bool cityMap;
    };
    for (const Case c : {Case{"C1_P3", "C1_P3", 2, false}, Case{"C2_P1", "C2_P1", 6, false},
                         Case{"C1_C4", "C1_C4", -1, true}, Case{"NO_SUCH_MISSION", "C1_P1", 0, false}}) {
        SCOPED_TRACE(c.asked);
        content::setDirectStartMission(c.asked);
        if (GameData* gd = GameData::Instance()) gd->getSessionData() = {};
        SceneManager::loadScene(content::kGameScene);
        stepFrames(2);
        GameData* gd = GameData::Instance();
        ASSERT_NE(gd, nullptr);
        const Mission* mission = gd->GetCurrentMission();
        ASSERT_NE(mission, nullptr);
        EXPECT_EQ(mission->id, c.played);
        if (c.level >= 0) {
            EXPECT_EQ(gd->getSessionLevel(), c.level);
        }
        EXPECT_EQ(gd->IsSessionStartedByCityMap(), c.cityMap);
    }
}

} // namespace
} // namespace hm::game
