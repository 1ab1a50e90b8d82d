/*
 * Checks the frog's tongue, smash, turning and choice of move. The tongue tests build a bare frog
 * from three nested objects, and the tongue and turning routines run as coroutines on a separate
 * host while the test steps time and looks at the state between steps. The smash and the aim are
 * called directly, without a routine. The last test reads the real frog template, so it also
 * covers the references wired there.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quaternion.h"
#include "content/templates/Templates.h"
#include "engine/core/Resources.h"
#include "game/enemies/FrogAI.h"
#include "game/enemies/FrogBehaviourHelper.h"
#include "game/enemies/FrogTongueHandler.h"
#include "tests/game/enemies/EnemyTestSupport.h"

namespace hm::game::test {
namespace {

// Starts a routine on a behaviour of the test's own.
class RoutineHost : public Behaviour {
    HM_COMPONENT(RoutineHost)
};

// No ground is baked here; the frog and its targets are placed by hand and nothing depends on
// navigation.
class FrogTest : public EnemyFixture {
protected:
    // A frog at the origin facing +z, its tongue tip 1.2 up and half a unit ahead of its mouth.
    FrogTongueHandler* frog() {
        // Nested as frog, head, tip, so the tip's local z of 0.5 is its rest position, which the
        // drag test compares with after the shot. The bone is assigned before the first frame.
        GameObject* go = GameObject::create("Frog");
        GameObject* head = GameObject::create("Head", go->transform());
        head->transform()->setLocalPosition({0, 1.2f, 0});
        GameObject* tip = GameObject::create("TongueTip", head->transform());
        tip->transform()->setLocalPosition({0, 0, 0.5f});
        auto* tongue = go->addComponent<FrogTongueHandler>();
        tongue->TongueBone = tip->transform();
        stepFrames(1);
        return tongue;
    }
};

// Length and angle are limited separately. A target at (10, 0, 0) lies 90 degrees to the right:
// the angle is cut to 30 while the length stays 10. One at (3, 0, 10) is within both limits and
// keeps sqrt(109) = 10.44 and 16.7 degrees.
TEST_F(FrogTest, TheTongueAimsNoFartherThanItsReachNorWiderThanItsCone) {
    FrogTongueHandler* tongue = frog();
    GameObject* target = GameObject::create("Target");
    // Set by hand because CalculateClampedTarget is called here without the shot that would
    // otherwise supply the target.
    tongue->currentTarget = target->transform();
    const struct {
        Vector3 at;
        float length;
        float angle;
    } cases[] = {{{0, 0, 30}, 20.0f, 0.0f}, {{0, 0, 8}, 8.0f, 0.0f}, {{10, 0, 0}, 10.0f, 30.0f},
                 {{-12, 0, -1}, 12.04f, -30.0f}, {{3, 0, 10}, 10.44f, 16.7f}};
    for (const auto& c : cases) {
        target->transform()->setPosition(c.at);
        tongue->CalculateClampedTarget();
        const Vector3 aim = tongue->clampedTarget;
        const Vector3 flat(aim.x, 0, aim.z);
        EXPECT_NEAR(flat.magnitude(), c.length, 0.05f) << c.at.x << "," << c.at.z;
        EXPECT_NEAR(Vector3::signedAngle(Vector3::forward(), flat, Vector3::up()), c.angle, 0.1f);
        // The targets lie at height 0 and the tongue at 1.2, so 0.7 of the way up gives 0.84.
        EXPECT_NEAR(aim.y, 0.7f * 1.2f, 1e-4f) << "most of the way at the tongue's own height";
    }
}

// Looks at one shot at 0.25, 0.52, 0.92 and about 1.12 s: still going out, caught, dragging, and
// finished. The steps are cumulative, so changing one shifts every later check.
TEST_F(FrogTest, AHeroNearTheTipAtFullStretchIsCaughtAndDraggedBack) {
    FrogTongueHandler* tongue = frog();
    GameObject* hero = makeHero({0, 0, 9});
    int caught = 0;
    GameObject::create("Host")->addComponent<RoutineHost>()->startCoroutine(
        tongue->TryGrabTarget(Ref<Transform>(hero->transform()), [&caught] { ++caught; }));
    stepSeconds(0.25f);
    EXPECT_GT(tongue->currentTongueEject, 0.6f) << "out fast at first";
    EXPECT_FALSE(tongue->playerDrag);
    stepSeconds(0.27f);
    EXPECT_EQ(caught, 1);
    EXPECT_TRUE(tongue->playerDrag);
    // Measured at the moment of the catch, as the drag is judged by how far the hero has come back
    // from this point.
    const float reached = tongue->TongueBone->position().z;
    EXPECT_GT(reached, 7.0f);
    stepSeconds(0.4f);
    EXPECT_LT(hero->transform()->position().z, reached - 2.0f) << "pulled along with the tip";
    EXPECT_NEAR(hero->transform()->position().x, tongue->TongueBone->position().x, 1e-3f);
    stepSeconds(0.2f);
    EXPECT_FALSE(tongue->playerDrag);
    EXPECT_EQ(tongue->currentTarget.get(), nullptr) << "the shot is over after GrabTime";
    EXPECT_NEAR(tongue->TongueBone->localPosition().z, 0.5f, 0.05f) << "back in the mouth";
}

// The hero stands 90 degrees to the side at 9 units. The aim is cut to 30 degrees, about (4.5,
// 7.8) on the ground, which is again 9 units away from him. The 1.1 s leave room for the whole
// shot, so a late catch would show too.
TEST_F(FrogTest, AHeroOutsideTheConeIsMissed) {
    FrogTongueHandler* tongue = frog();
    GameObject* hero = makeHero({9, 0, 0});
    int caught = 0;
    GameObject::create("Host")->addComponent<RoutineHost>()->startCoroutine(
        tongue->TryGrabTarget(Ref<Transform>(hero->transform()), [&caught] { ++caught; }));
    stepSeconds(1.1f);
    EXPECT_EQ(caught, 0) << "the tip ends 30 degrees off, far from him";
    EXPECT_NEAR(hero->transform()->position().x, 9.0f, 1e-4f);
}

// The pair at z = 8.5 and z = -3.5 shows that the area is centred ahead of the frog: the nearer
// one, behind it, is spared while the farther one is hit.
TEST_F(FrogTest, TheSmashHitsOnlyTheHeroSideAroundThePointAheadOfTheFrog) {
    GameObject* frogObject = GameObject::create("Frog");
    makeHero({0, 0, 8.5f}, 1000.0f);
    const struct {
        Vector3 at;
        HealthType type;
        bool hit;
    } cases[] = {{{0, 0, 8.5f}, HealthType::TYPE_FRIENDLY, true},
                 {{5, 0, 3}, HealthType::TYPE_FRIENDLY, true},
                 {{0, 0, -3.5f}, HealthType::TYPE_FRIENDLY, false},
                 {{0, 0, 2}, HealthType::TYPE_HOSTILE, false}};
    std::vector<HealthHandler*> actors;
    for (const auto& c : cases) {
        GameObject* go = GameObject::create("Actor");
        go->transform()->setPosition(c.at);
        auto* h = go->addComponent<HealthHandler>();
        h->type = c.type;
        actors.push_back(h);
    }
    stepFrames(1);
    // Read after a frame has passed, so that each handler has its starting health; the test then
    // compares losses instead of absolute values.
    std::vector<float> before;
    for (HealthHandler* h : actors) before.push_back(h->getHealth());
    FrogBehaviourHelper::applyDamage(frogObject, 7.0f);
    for (std::size_t i = 0; i < actors.size(); ++i)
        EXPECT_FLOAT_EQ(before[i] - actors[i]->getHealth(), cases[i].hit ? 7.0f : 0.0f) << i;
}

// The target is 90 degrees to the left. At 180 degrees a second, 0.2 s turn 36 degrees, a yaw of
// 324; a turn to the right would give 36. A dot product of 0.98 is reached about 11.5 degrees
// short of the target, after roughly 0.44 s, so the routine must have ended by 0.8 s.
TEST_F(FrogTest, TurningStopsOnceTheTargetIsInFront) {
    GameObject* frogObject = GameObject::create("Frog");
    GameObject* target = GameObject::create("Target");
    target->transform()->setPosition({-10, 0, 0});
    auto* host = GameObject::create("Host")->addComponent<RoutineHost>();
    CoroutineHandle turning = host->startCoroutine(FrogBehaviourHelper::RotateTowardTargetRoutine(
        Ref<Transform>(frogObject->transform()), Ref<Transform>(target->transform()), 180.0f, 0.98f));
    stepSeconds(0.2f);
    const float yaw = frogObject->transform()->eulerAngles().y;
    EXPECT_GT(yaw, 300.0f) << "turning left, toward -x";
    stepSeconds(0.6f);
    EXPECT_FALSE(turning.isRunning());
    EXPECT_GT(Vector3::dot(frogObject->transform()->forward(), Vector3(-1, 0, 0)), 0.98f);
}

// Asks the template's own component, without making a frog of it. The distances sit on both sides
// of each change: 5 still smashes and 6 breathes, 18 still shoots the tongue and 19 does nothing.
TEST_F(FrogTest, TheFrogPicksItsMoveByHowFarTheHeroIs) {
    content::registerTemplates();
    GameObject* tpl = Resources::load<GameObject>("Enemies/Special/Frog");
    ASSERT_NE(tpl, nullptr);
    auto* ai = tpl->getComponent<FrogAI>();
    ASSERT_NE(ai, nullptr);
    ASSERT_NE(ai->tongue.get(), nullptr);
    EXPECT_NE(ai->tongue->TongueBone.get(), nullptr) << "its tongue has a tip to shoot";
    EXPECT_NE(ai->breathFlames.get(), nullptr);
    const struct {
        float distance;
        FrogAI::Move move;
    } cases[] = {{2.0f, FrogAI::Move::SMASH},   {5.0f, FrogAI::Move::SMASH},  {6.0f, FrogAI::Move::BREATH},
                 {12.0f, FrogAI::Move::TONGUE}, {18.0f, FrogAI::Move::TONGUE}, {19.0f, FrogAI::Move::NONE}};
    for (const auto& c : cases) EXPECT_EQ(ai->moveFor(c.distance), c.move) << c.distance;
}

} // namespace
} // namespace hm::game::test
