#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Random.h"
#include "game/enemies/AISoundSource.h"
#include "game/enemies/AIStatusDisplayer.h"
#include "game/enemies/ListenAIAction.h"
#include "tests/game/enemies/EnemyTestSupport.h"

namespace hm::game::test {
namespace {

class AINoiseTest : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        noise = GameObject::create("Gun")->addComponent<AISoundSource>();
        Random::initState(7);
    }
    ListenAIAction* listener(Vector3 at) {
        GameObject* go = makeEnemy(at, [](GameObject* g) { g->addComponent<ListenAIAction>(); }, false);
        stepFrames(1);  // registered on its first frame
        return go->getComponent<ListenAIAction>();
    }
    AISoundSource* noise = nullptr;
};

TEST_F(AINoiseTest, ListeningEnemiesInRangeHearAScatteredCopyOfTheNoise) {
    ListenAIAction* near1 = listener({3, 0, 0});
    ListenAIAction* near2 = listener({0, 0, 3});
    ListenAIAction* far = listener({20, 0, 0});
    const Vector3 bang(40, 0, 40);
    noise->GenerateAISoundSource(bang, 6.0f);
    ASSERT_TRUE(near1->HasHeardSound());
    ASSERT_TRUE(near2->HasHeardSound());
    EXPECT_FALSE(far->HasHeardSound()) << "heard around the noise's own object, not at the bang";
    const Vector3 p1 = *near1->soundSourcePosition();
    const Vector3 p2 = *near2->soundSourcePosition();
    for (Vector3 p : {p1, p2}) {
        EXPECT_LE(std::fabs(p.x - bang.x), AISoundSource::kScatter);
        EXPECT_LE(std::fabs(p.z - bang.z), AISoundSource::kScatter);
    }
    EXPECT_NE(p1, p2) << "each enemy draws its own scatter";
    EXPECT_FLOAT_EQ(ListenAIAction::kScore, near1->EvaluateAction());
}

TEST_F(AINoiseTest, ANoiseOfNoRadiusReachesNobodyAndDeafEnemiesIgnoreIt) {
    ListenAIAction* ear = listener({1, 0, 0});
    GameObject* deaf = makeEnemy({1, 0, 1}, {}, false);
    stepFrames(1);
    noise->GenerateAISoundSource({0, 0, 0}, 0.0f);
    EXPECT_FALSE(ear->HasHeardSound());
    EXPECT_EQ(noise->noiseCount(), 0);
    noise->GenerateAISoundSource({0, 0, 0}, 5.0f);
    EXPECT_TRUE(ear->HasHeardSound());
    EXPECT_EQ(deaf->getComponent<ListenAIAction>(), nullptr);
    EXPECT_EQ(noise->noiseCount(), 1);
}

TEST_F(AINoiseTest, ALaterNoiseReplacesAnEarlierOne) {
    ListenAIAction* ear = listener({1, 0, 0});
    noise->GenerateAISoundSource({10, 0, 10}, 5.0f);
    noise->GenerateAISoundSource({-30, 0, -30}, 5.0f);
    ASSERT_TRUE(ear->soundSourcePosition().has_value());
    EXPECT_LT(ear->soundSourcePosition()->x, -27.0f);
}

class AIStatusTest : public hm::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* go = GameObject::create("Marker");
        go->setActive(false);
        marker = go->addComponent<AIStatusDisplayer>();
        for (auto [status, priority] : {std::pair{AIStatus::ATTENTION, 1}, std::pair{AIStatus::CHASE, 1},
                                        std::pair{AIStatus::ALERT, 5}}) {
            GameObject* icon = GameObject::create("Icon", go->transform());
            icons.push_back(icon);
            marker->statusConfig.push_back({status, icon, {}, priority});
        }
        go->setActive(true);
    }
    AIStatusDisplayer* marker = nullptr;
    std::vector<GameObject*> icons;
};

TEST_F(AIStatusTest, EnablingHidesEveryIcon) {
    for (GameObject* icon : icons) EXPECT_FALSE(icon->activeSelf());
    EXPECT_EQ(marker->displayedStatus(), AIStatus::NONE);
}

TEST_F(AIStatusTest, TheHighestPriorityShowsAndATieGoesToTheEarlierConfig) {
    marker->SetStatus(AIStatus::CHASE, 0);
    marker->SetStatus(AIStatus::ATTENTION, 0);
    stepFrames(1);
    EXPECT_EQ(marker->displayedStatus(), AIStatus::ATTENTION);
    EXPECT_TRUE(icons[0]->activeSelf());
    marker->SetStatus(AIStatus::ALERT, 0);
    stepFrames(1);
    EXPECT_EQ(marker->displayedStatus(), AIStatus::ALERT);
    stepSeconds(0.7f);
    EXPECT_FALSE(icons[0]->activeSelf()) << "the replaced icon shrank away";
    EXPECT_TRUE(icons[2]->activeSelf());
    EXPECT_NEAR(icons[2]->transform()->localScale().x, 1.0f, 1e-3f);
}

TEST_F(AIStatusTest, ATimedStatusExpiresAndAnUntimedOneStays) {
    marker->SetStatus(AIStatus::ATTENTION, 2.0f);
    marker->SetStatus(AIStatus::CHASE, 0.0f);
    stepSeconds(1.9f);
    EXPECT_TRUE(marker->IsStatusActive(AIStatus::ATTENTION));
    stepSeconds(0.2f);
    EXPECT_FALSE(marker->IsStatusActive(AIStatus::ATTENTION));
    EXPECT_TRUE(marker->IsStatusActive(AIStatus::CHASE));
    EXPECT_EQ(marker->displayedStatus(), AIStatus::CHASE);
    stepSeconds(10.0f);
    EXPECT_TRUE(marker->IsStatusActive(AIStatus::CHASE));
    marker->RemoveStatus(AIStatus::CHASE, false);
    EXPECT_FALSE(icons[1]->activeSelf());
    EXPECT_FALSE(marker->IsStatusActive(AIStatus::NONE)) << "no config of that status";
}

} // namespace
} // namespace hm::game::test
