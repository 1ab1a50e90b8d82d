/*
 * Tests two aim indicators that stand by the hero: a ranged strip stretched to the weapon's reach,
 * and a skill marker at the landing point with an arc of dots leading to it. Show() fades the
 * sprite in up to MaxAlpha, with an optional pulse afterwards, and Hide() clears it at once. In
 * between, the caller sets range, distance, direction and whether shooting is allowed, and the
 * following frame turns these into scale, position and colour. Most tests build their indicators
 * by hand from plain objects; two take the ready-made templates.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/mission/AimIndicatorRanged.h"
#include "game/mission/AimIndicatorSkill.h"
#include "game/mission/AimIndicatorTemplates.h"
#include "game/mission/FollowObjectPosition.h"
#include "tests/game/combat/HealthTestSupport.h"

namespace hm::game::test {
namespace {

class IndicatorTest : public MissionFixture {
protected:
    void SetUp() override {
        MissionFixture::SetUp();
        // Away from the origin, so that a position worked out without the hero's own shows up as a
        // mismatch.
        hero->transform()->setPosition({2, 0, -3});
    }

    // The sprite hangs under the wrapper and the wrapper under the root, so that scaling the
    // wrapper stretches the sprite and leaves the root alone.
    AimIndicatorRanged* makeRanged() {
        GameObject* root = GameObject::create("RangedIndicator");
        GameObject* wrapper = GameObject::create("Wrapper", root->transform());
        auto* sprite = GameObject::create("Sprite", wrapper->transform())->addComponent<SpriteRenderer>();
        auto* ind = root->addComponent<AimIndicatorRanged>();
        ind->IndicatorSpriteRenderer = sprite;
        ind->Wrapper = wrapper->transform();
        // Neither white nor red, so the tests can tell the aim colour from the hidden and the
        // forbidden one.
        ind->TargetAimColor = Color(0.2f, 0.8f, 0.3f, 1);
        return ind;
    }

    // The dots hang under the root and not under the wrapper, otherwise moving the wrapper to the
    // landing point would drag them along. They begin inactive because showing them is the
    // indicator's job.
    AimIndicatorSkill* makeSkill(int dots) {
        GameObject* root = GameObject::create("SkillIndicator");
        GameObject* wrapper = GameObject::create("Wrapper", root->transform());
        auto* sprite = GameObject::create("Sprite", wrapper->transform())->addComponent<SpriteRenderer>();
        auto* ind = root->addComponent<AimIndicatorSkill>();
        ind->IndicatorSpriteRenderer = sprite;
        ind->Wrapper = wrapper->transform();
        for (int i = 0; i < dots; ++i) {
            GameObject* dot = GameObject::create("Dot" + std::to_string(i), root->transform());
            dot->setActive(false);
            ind->TrajectoryDots.emplace_back(dot);
        }
        return ind;
    }
};

TEST_F(IndicatorTest, StartsHiddenAndFadesInToMaxAlphaThenStaysWithoutPulse) {
    AimIndicatorRanged* ind = makeRanged();
    stepFrames(1);
    EXPECT_FLOAT_EQ(ind->GetAlpha(), 0.0f);
    ind->ShowTime = 0.5f;
    ind->Show();
    EXPECT_TRUE(ind->isVisible());
    // Half of ShowTime. The checks ask only for a value between the ends, so they hold for any
    // shape of the fade.
    stepSeconds(0.25f);
    float mid = ind->GetAlpha();
    EXPECT_GT(mid, 0.0f);
    EXPECT_LT(mid, ind->MaxAlpha);
    stepSeconds(0.3f);
    EXPECT_NEAR(ind->GetAlpha(), ind->MaxAlpha, 1e-4f);
    stepSeconds(2.0f);  // AlphaLoopMinValue -1: no pulse
    EXPECT_NEAR(ind->GetAlpha(), ind->MaxAlpha, 1e-4f);
}

TEST_F(IndicatorTest, ShowEveryFrameDoesNotRestartTheFade) {
    AimIndicatorRanged* ind = makeRanged();
    stepFrames(1);
    ind->ShowTime = 0.5f;
    float last = -1.0f;
    for (int i = 0; i < 30; ++i) {  // 0.6 s
        // Plays a caller that shows the indicator in every frame. The 0.6 s are enough for the 0.5
        // s fade only if repeated calls leave it running; a restart would keep the alpha near
        // zero.
        ind->Show();
        stepFrames(1);
        EXPECT_GE(ind->GetAlpha(), last);
        last = ind->GetAlpha();
    }
    EXPECT_NEAR(ind->GetAlpha(), ind->MaxAlpha, 1e-4f);
}

TEST_F(IndicatorTest, PulsesBetweenTheLoopValueAndMaxAlphaWhenConfigured) {
    AimIndicatorRanged* ind = makeRanged();
    ind->ShowTime = 0.2f;
    ind->MaxAlpha = 0.5f;
    ind->AlphaLoopMinValue = 0.1f;
    ind->AlphaLoopTime = 0.5f;
    stepFrames(1);
    ind->Show();
    // Waits out the 0.2 s fade-in, whose low values would otherwise be taken for the bottom of the
    // pulse.
    stepSeconds(0.25f);
    float lowest = 1.0f, highest = 0.0f;
    // 60 frames are 1.2 s, more than twice the loop time, so both ends come up. Frames need not
    // hit an end exactly, hence the tolerance of 0.02.
    for (int i = 0; i < 60; ++i) {
        stepFrames(1);
        lowest = std::min(lowest, ind->GetAlpha());
        highest = std::max(highest, ind->GetAlpha());
    }
    EXPECT_NEAR(lowest, 0.1f, 0.02f);
    EXPECT_NEAR(highest, 0.5f, 0.02f);
    EXPECT_TRUE(ind->isTweening());
}

TEST_F(IndicatorTest, HideClearsAtOnceAndStopsTheFade) {
    AimIndicatorRanged* ind = makeRanged();
    stepFrames(1);
    // Values other than zero are set first, so that the distance and direction cleared by Hide()
    // can be seen.
    ind->SetWeaponRange(8.0f);
    ind->SetDistance(0.5f);
    ind->SetDirection({1, 0, 0});
    ind->Show();
    stepSeconds(0.3f);
    ind->Hide();
    EXPECT_FALSE(ind->isVisible());
    EXPECT_FALSE(ind->isTweening());
    EXPECT_FLOAT_EQ(ind->GetAlpha(), 0.0f);
    // The hidden colour is white with no alpha, not the aim colour made transparent.
    EXPECT_EQ(ind->IndicatorSpriteRenderer->color(), Color(1, 1, 1, 0));
    EXPECT_FLOAT_EQ(ind->distance(), 0.0f);
    EXPECT_EQ(ind->direction(), Vector3::zero());
    // A fade that had survived Hide() would raise the alpha again in this time.
    stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(ind->GetAlpha(), 0.0f);
}

// The full length is 1.5 x 8 = 12. A value of 0.5 gives half of it, 6, while a static indicator
// gives 12 whatever the value, even for 0.
struct DistanceCase {
    bool staticDistance;
    float value;
    float expected;  // for a range of 8 and the factor 1.5
};

class IndicatorDistance : public IndicatorTest, public ::testing::WithParamInterface<DistanceCase> {};

TEST_P(IndicatorDistance, LengthIsFactorTimesRangeTimesTheValueUnlessStatic) {
    const DistanceCase c = GetParam();
    AimIndicatorRanged* ind = makeRanged();
    ind->StaticDistance = c.staticDistance;
    ind->SetWeaponRange(8.0f);
    ind->SetDistance(c.value);
    // Read without a frame in between, so the length must be right as soon as the setters have
    // run.
    EXPECT_FLOAT_EQ(ind->distance(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, IndicatorDistance,
                         ::testing::Values(DistanceCase{false, 0.5f, 6.0f}, DistanceCase{false, 1.0f, 12.0f},
                                           DistanceCase{false, 0.0f, 0.0f}, DistanceCase{true, 0.5f, 12.0f},
                                           DistanceCase{true, 0.0f, 12.0f}));

TEST_F(IndicatorTest, RangedStretchesItsWrapperAndColoursByWhetherItMayShoot) {
    AimIndicatorRanged* ind = makeRanged();
    // Scales other than 1 in x and y reveal a stretch that overwrites them; only z may change,
    // here to 1.5 x 4 = 6.
    ind->Wrapper->setLocalScale({2, 3, 1});
    stepFrames(1);
    ind->SetWeaponRange(4.0f);
    ind->SetDistance(1.0f);
    ind->SetCanShoot(true);
    ind->Show();
    stepSeconds(0.5f);
    Vector3 s = ind->Wrapper->localScale();
    EXPECT_FLOAT_EQ(s.x, 2.0f);
    EXPECT_FLOAT_EQ(s.y, 3.0f);
    EXPECT_FLOAT_EQ(s.z, 6.0f);
    Color c = ind->IndicatorSpriteRenderer->color();
    EXPECT_FLOAT_EQ(c.g, 0.8f);
    float alpha = c.a;
    ind->SetCanShoot(false);
    stepFrames(1);
    c = ind->IndicatorSpriteRenderer->color();
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_FLOAT_EQ(c.g, 0.0f);
    EXPECT_FLOAT_EQ(c.b, 0.0f);
    EXPECT_GE(c.a, alpha);  // the alpha is the fade's, not the colour's
}

TEST_F(IndicatorTest, SkillMarksTheLandingPointAndDrawsAnArcOfAllButTheLastDot) {
    AimIndicatorSkill* ind = makeSkill(10);
    stepFrames(1);
    ind->SetWeaponRange(6.0f);
    ind->SetCanShoot(true);
    // A direction of length 1 whose y stands for world z. With a range of 6 it gives 3.6 along x
    // and 4.8 along z, so the marker belongs at (5.6, 0.1, 1.8).
    ind->SetDirection({0.6f, 0.8f, 0});
    ind->Show();
    stepFrames(1);
    // Hero at (2, 0, -3): the marker at H + (dx r, 0.1, dy r).
    Vector3 w = ind->Wrapper->position();
    EXPECT_NEAR(w.x, 2 + 3.6f, 1e-4f);
    EXPECT_NEAR(w.y, 0.1f, 1e-4f);
    EXPECT_NEAR(w.z, -3 + 4.8f, 1e-4f);
    for (int i = 0; i < 9; ++i) {
        GameObject* dot = ind->TrajectoryDots[static_cast<size_t>(i)].get();
        ASSERT_TRUE(dot->activeSelf()) << i;
        // Dot i sits at t = 0.1 (i + 1), so the nine drawn ones run from 0.1 to 0.9. The tenth
        // would come to t = 1, right at the landing point, and stays off.
        float t = 0.1f * static_cast<float>(i) + 0.1f;
        Vector3 p = dot->transform()->position();
        EXPECT_NEAR(p.x, 2 + t * 3.6f, 1e-4f);
        EXPECT_NEAR(p.z, -3 + t * 4.8f, 1e-4f);
        // The arc is half a sine wave of height 1.5 on a base of 1. Dot 4 has t = 0.5, the top,
        // and so reaches 2.5.
        EXPECT_NEAR(p.y, 1 + 1.5f * std::sin(3.14159265f * t), 1e-4f);
    }
    EXPECT_NEAR(ind->TrajectoryDots[4]->transform()->position().y, 2.5f, 1e-4f);
    EXPECT_FALSE(ind->TrajectoryDots[9]->activeSelf());
    EXPECT_EQ(ind->IndicatorSpriteRenderer->color().r, 1.0f);
    // Red is 1 whether shooting is allowed or not, so green is what tells white from red.
    EXPECT_EQ(ind->IndicatorSpriteRenderer->color().g, 1.0f);
}

TEST_F(IndicatorTest, SkillArcHeightDoesNotDependOnTheDistance) {
    AimIndicatorSkill* ind = makeSkill(10);
    stepFrames(1);
    ind->SetDirection({1, 0, 0});
    ind->Show();
    std::vector<float> heights;
    // Only the range changes between the rounds. The list then holds nine heights for 2 followed
    // by nine for 9, which is why i is compared with i + 9.
    for (float range : {2.0f, 9.0f}) {
        ind->SetWeaponRange(range);
        stepFrames(1);
        for (int i = 0; i < 9; ++i) heights.push_back(ind->TrajectoryDots[static_cast<size_t>(i)]->transform()->position().y);
    }
    for (int i = 0; i < 9; ++i) EXPECT_FLOAT_EQ(heights[static_cast<size_t>(i)], heights[static_cast<size_t>(i + 9)]);
}

TEST_F(IndicatorTest, SkillHideDeactivatesEveryDotAndRedMeansNo) {
    AimIndicatorSkill* ind = makeSkill(4);
    ind->TrajectoryDots[3]->setActive(true);  // even the last one, left on by something else
    stepFrames(1);
    ind->SetCanShoot(false);
    ind->SetDirection({0, 1, 0});
    ind->Show();
    stepFrames(1);
    EXPECT_EQ(ind->IndicatorSpriteRenderer->color().g, 0.0f);
    ind->Hide();
    for (auto& dot : ind->TrajectoryDots) EXPECT_FALSE(dot->activeSelf());
    EXPECT_EQ(ind->IndicatorSpriteRenderer->color(), Color(1, 1, 1, 0));
    stepFrames(2);
    for (auto& dot : ind->TrajectoryDots) EXPECT_FALSE(dot->activeSelf());  // not drawn while hidden
}

TEST_F(IndicatorTest, ACopyStartsWithoutTheOriginalsFade) {
    AimIndicatorRanged* ind = makeRanged();
    stepFrames(1);
    ind->Show();
    stepFrames(2);
    ASSERT_TRUE(ind->isTweening());
    // Copied in the middle of a fade. The fade belongs to the original; a copy that believed it
    // was already fading could take its own Show() for a repeated call and never appear.
    GameObject* copy = instantiate(ind->gameObject());
    auto* copied = copy->getComponent<AimIndicatorRanged>();
    EXPECT_FALSE(copied->isTweening());
    copied->Show();
    EXPECT_TRUE(copied->isTweening());
}

TEST_F(IndicatorTest, TheBuiltRangedTemplateStretchesFromTheHeroForward) {
    GameObject* root = aim_indicator_templates::buildRanged("Line", Color(0.3f, 0.9f, 1, 1));
    // With false the template keeps its local offsets and so ends up at the hero, which the
    // position checks below rely on.
    root->transform()->setParent(hero->transform(), false);
    auto* ind = root->getComponent<AimIndicatorRanged>();
    ASSERT_NE(ind, nullptr);
    stepFrames(1);
    EXPECT_FLOAT_EQ(ind->GetAlpha(), 0.0f);
    ind->SetWeaponRange(8.0f);
    ind->SetCanShoot(true);
    ind->SetDistance(1.0f);
    ind->Show();
    stepSeconds(1.1f);
    EXPECT_NEAR(ind->GetAlpha(), ind->MaxAlpha, 1e-4f);
    // The strip runs from the hero to 12 units ahead (1.5 x range), flat on the ground.
    Transform* sprite = ind->IndicatorSpriteRenderer->transform();
    Vector3 centre = sprite->position() - hero->transform()->position();
    // A strip 12 units long that begins at the hero has its centre 6 units ahead.
    EXPECT_NEAR(centre.z, 6.0f, 1e-3f);
    EXPECT_NEAR(centre.x, 0.0f, 1e-3f);
    // The absolute value accepts either direction along z; what matters is that the quad does not
    // stand upright.
    EXPECT_NEAR(std::abs(sprite->up().z), 1.0f, 1e-4f);  // the quad's length lies along the ground
}

TEST_F(IndicatorTest, TheBuiltSkillTemplateHasItsDotsHidden) {
    GameObject* root = aim_indicator_templates::buildSkill("Throw", 10);
    auto* ind = root->getComponent<AimIndicatorSkill>();
    ASSERT_NE(ind, nullptr);
    ASSERT_EQ(ind->TrajectoryDots.size(), 10u);
    for (auto& dot : ind->TrajectoryDots) EXPECT_FALSE(dot->activeSelf());
    stepFrames(1);
    ind->SetWeaponRange(5.0f);
    ind->SetDirection({0, 1, 0});
    ind->Show();
    stepFrames(1);
    EXPECT_TRUE(ind->TrajectoryDots[0]->activeSelf());
    EXPECT_FALSE(ind->TrajectoryDots[9]->activeSelf());
}

TEST_F(IndicatorTest, FollowObjectPositionKeepsToItsTarget) {
    GameObject* follower = GameObject::create("Follower");
    // The follower is not a child of the hero but takes over his position frame by frame, so each
    // check needs a step before it.
    follower->addComponent<FollowObjectPosition>()->TargetTransform = hero->transform();
    stepFrames(1);
    EXPECT_EQ(follower->transform()->position(), hero->transform()->position());
    hero->transform()->setPosition({9, 1, 9});
    stepFrames(1);
    EXPECT_EQ(follower->transform()->position(), Vector3(9, 1, 9));
}

} // namespace
} // namespace hm::game::test
