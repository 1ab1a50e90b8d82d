/*
 * Drives the hero with scripted touches, mouse clicks and stick values, then steps frames and
 * checks its destination, sprint flag, picked enemy and movement. Input is scripted first and
 * takes effect in the frames stepped afterwards; touches that span several frames carry a frame
 * offset. World points are turned into screen points before they are tapped, so a tap has to find
 * its way back to the ground or an enemy. One fixture covers the tap controls, while the other
 * selects the stick controls before its hero exists, and both let the mover run a frame before a
 * test begins.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/scenes/SceneUi.h"
#include "engine/app/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/mission/JoystickHandler.h"
#include "tests/game/mission/MoverTestSupport.h"

namespace hm::game {
namespace {

class TapToMoveTest : public test::MoverWorld {
protected:
    void SetUp() override {
        MoverWorld::SetUp();
        makeHero();
        stepFrames(1);
    }

    // Takes a world point, so its height matters: y = 0 aims at the ground, while the enemy tests
    // use y = 1 to hit the body.
    void tapAt(Vector3 world, int finger = 0) { ScriptedInput::tap(screenPoint(world), finger); }
};

TEST_F(TapToMoveTest, ATapSendsTheHeroToTheGroundPointAndItArrives) {
    const Vector3 goal(6, 0, -4);
    tapAt(goal);
    stepFrames(2);
    // An ASSERT, because the following lines dereference movementVector, which holds nothing
    // without a target.
    ASSERT_TRUE(mover->hasTarget());
    EXPECT_NEAR(mover->movementVector->x, goal.x, 0.05f);
    EXPECT_NEAR(mover->movementVector->z, goal.z, 0.05f);
    EXPECT_NEAR(mover->movementVector->y, 0.0f, 0.05f) << "the point on the terrain plane";

    // The goal is about 7.2 units away, roughly 1.5 s at 5 units per second, so three seconds
    // leave time to arrive and come to rest.
    stepSeconds(3.0f);
    EXPECT_LT(groundDistance(heroPosition(), goal), 0.35f);
    EXPECT_FALSE(mover->hasTarget()) << "arrival clears the destination";
    EXPECT_NEAR(body->velocity().magnitude(), 0.0f, 1e-3f) << "and the hero stands";
    EXPECT_FALSE(mover->isSprinting());
}

TEST_F(TapToMoveTest, TheHeroRunsAtTheCharacterSpeedFacingWhereItGoes) {
    tapAt({0, 0, 10});
    // After five frames the hero is still far from a goal 10 units away, so it is measured at full
    // speed and not while stopping.
    stepFrames(5);
    EXPECT_NEAR(body->velocity().magnitude(), 5.0f, 0.05f);
    EXPECT_NEAR(mover->speed, 5.0f, 0.05f) << "the mover reports the body's speed";
    // 0.99 allows about 8 degrees of deviation from +z.
    EXPECT_GT(mover->transform()->forward().z, 0.99f);
}

TEST_F(TapToMoveTest, TheDestinationMarkerShowsOnTheTargetAndHidesOnArrival) {
    GameObject* prefab = GameObject::create("MarkerTemplate");
    prefab->setActive(false);
    // A second hero is needed because the fixture's own has already run its first frame, and the
    // prefab has to be in place before that for the marker to be made.
    GameObject* hero = makeHero({20, 0, 20});
    TapToMove* second = hero->getComponent<TapToMove>();
    second->movementIndicatorPrefab = prefab;
    stepFrames(1);
    GameObject* marker = second->movementIndicator();
    ASSERT_NE(marker, nullptr);
    EXPECT_FALSE(marker->activeSelf());

    // Set directly, without a tap, so the marker is shown to follow the target whatever its
    // source.
    second->setTarget(Vector3(22, 0, 20));
    stepFrames(1);
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_NEAR(marker->transform()->position().y, 0.1f, 1e-4f);
    stepSeconds(1.5f);
    EXPECT_FALSE(marker->activeSelf());
}

TEST_F(TapToMoveTest, ATapOnAnEnemyInRangePicksItWithoutMoving) {
    GameObject* enemy = makeEnemy({3, 0, 0});
    stepFrames(1);
    const Vector3 start = heroPosition();
    tapAt({3, 1, 0});
    stepFrames(3);
    EXPECT_EQ(attack->getTarget(), enemy);
    EXPECT_FALSE(mover->hasTarget());
    EXPECT_EQ(mover->dragFingerId(), -1) << "the tap never became the steering finger";
    // Further frames catch a destination that would only be acted on late; the hero must not have
    // drifted at all.
    stepFrames(10);
    EXPECT_LT(groundDistance(heroPosition(), start), 1e-3f);
}

TEST_F(TapToMoveTest, ATapOnAnEnemyOutOfRangeKeepsItAndWalksToTheTappedGround) {
    GameObject* enemy = makeEnemy({15, 0, 0});
    stepFrames(1);
    tapAt({15, 1, 0});
    stepFrames(2);
    EXPECT_EQ(attack->getTarget(), enemy);
    ASSERT_TRUE(mover->hasTarget());
    // The ray is aimed at height 1 and meets the ground plane somewhat further on, so the test
    // uses a lower bound and not equality with 15.
    EXPECT_GT(mover->movementVector->x, 14.0f) << "the ground behind the enemy, not the enemy's body";
}

TEST_F(TapToMoveTest, FriendlyObjectsAreNotPicked) {
    // Same place as the enemy in the in-range test, so its friendly type is what makes the tap
    // fall through to the ground.
    makeEnemy({3, 0, 0}, HealthType::TYPE_FRIENDLY);
    stepFrames(1);
    tapAt({3, 1, 0});
    stepFrames(2);
    EXPECT_EQ(attack->getTarget(), nullptr);
    EXPECT_TRUE(mover->hasTarget()) << "a tap on a friend walks there";
}

TEST_F(TapToMoveTest, TouchesThatStartOverAControlAreIgnored) {
    content::ui::eventSystem();
    Transform* canvas = content::ui::canvas("Hud", 0);
    // A control covering the left half of the screen.
    content::ui::panel(content::ui::place("Control", canvas, Vector2(0, 0.5f), Vector2(320, 0), Vector2(640, 2000)), Color::white());
    GameObject* enemy = makeEnemy({-4, 0, 0});
    stepFrames(1);
    // Guards the setup: the control is centred at x = 320 and 640 wide, so it spans 0 to 640, and
    // the enemy must project into that span for the test to mean anything.
    ASSERT_LT(screenPoint({-4, 1, 0}).x, 640.0f);

    tapAt({-4, 1, 0});
    stepFrames(2);
    EXPECT_EQ(attack->getTarget(), nullptr) << "no enemy is picked through a control";
    EXPECT_FALSE(mover->hasTarget());
    EXPECT_EQ(mover->dragFingerId(), -1);

    // The finger lands on the control and then slides out over open ground. Where the touch began
    // decides, not where it is now.
    ScriptedInput::touchBegin(1, screenPoint({-6, 0, 3}));
    ScriptedInput::touchMove(1, screenPoint({6, 0, 3}), 1);
    ScriptedInput::touchMove(1, screenPoint({6, 0, 4}), 2);
    stepFrames(4);
    EXPECT_EQ(mover->dragFingerId(), -1) << "a finger that lands on a control never steers";
    (void)enemy;

    tapAt({4, 0, 2});
    stepFrames(2);
    EXPECT_TRUE(mover->hasTarget()) << "the world half still works";
}

TEST_F(TapToMoveTest, WithControlsDisabledAnEarlierDestinationIsStillReached) {
    tapAt({0, 0, 4});
    stepFrames(2);
    // Blocks new orders but does not cancel the current one: the tap at (-8, 0, 0) is ignored and
    // the hero still walks to (0, 0, 4).
    mover->controlDisabled = true;
    tapAt({-8, 0, 0});
    stepSeconds(2.0f);
    EXPECT_LT(groundDistance(heroPosition(), {0, 0, 4}), 0.35f);
    EXPECT_FALSE(mover->hasTarget());
}

TEST_F(TapToMoveTest, TheMouseStandsInForTheFingerWithoutATouchScreen) {
    // Touch support has to be off before the click is scripted, so that the mouse is what the
    // mover reads.
    ScriptedInput::setTouchSupported(false);
    ScriptedInput::click(screenPoint({5, 0, 0}));
    stepFrames(3);
    ASSERT_TRUE(mover->hasTarget());
    EXPECT_NEAR(mover->movementVector->x, 5.0f, 0.05f);
}

TEST_F(TapToMoveTest, AHeldFingerDragsTheDestinationAndSprintsUntilReleased) {
    mover->sprintDragDelay = 0.1f;
    const Vector2 a = screenPoint({0, 0, 6});
    const Vector2 b = screenPoint({6, 0, 6});
    ScriptedInput::touchBegin(0, a);
    // Slides from a to b in tenths, one step a frame, and leaves the finger down. By the last step
    // it points at x = 6, where the destination must have followed.
    for (int i = 1; i <= 10; ++i) ScriptedInput::touchMove(0, a + (b - a) * (static_cast<float>(i) / 10.0f), i);
    stepFrames(12);
    EXPECT_TRUE(mover->isSprinting()) << "held longer than the drag delay";
    ASSERT_TRUE(mover->hasTarget());
    EXPECT_NEAR(mover->movementVector->x, 6.0f, 0.1f) << "the destination follows the finger";
    // Lifting the finger ends the sprint and frees the steering slot.
    ScriptedInput::touchEnd(0);
    stepFrames(2);
    EXPECT_FALSE(mover->isSprinting());
    EXPECT_EQ(mover->dragFingerId(), -1);
}

TEST_F(TapToMoveTest, ALongDragFollowedByAQuickTapIsNoDoubleTap) {
    mover->sprintDragDelay = 0.05f;
    // Deliberately generous: the later tap falls inside this window and on the same spot, so it
    // would count as a double tap if the drag were taken for a first tap.
    mover->doubleTapTimeThreshold = 0.5f;
    const Vector2 p = screenPoint({0, 0, 6});
    ScriptedInput::touchBegin(0, p);
    for (int i = 1; i <= 6; ++i) ScriptedInput::touchMove(0, p, i);
    ScriptedInput::touchEnd(0, 7);
    stepFrames(9);
    // The sprint raised by the long hold must be over first, or the final check could not tell it
    // from a double tap.
    ASSERT_FALSE(mover->isSprinting());
    ScriptedInput::tap(p);
    stepFrames(1);
    EXPECT_FALSE(mover->isSprinting());
}

// Two taps in quick succession, `dx` and `dy` apart in fractions of the screen width.
struct DoubleTapCase {
    float dx;
    float dy;
    // The largest distance still accepted as a double tap, also in screen widths.
    float threshold;
    bool sprints;
};

class TapToMoveDoubleTap : public TapToMoveTest, public ::testing::WithParamInterface<DoubleTapCase> {};

// Both offsets are multiplied by the width, the vertical one too. On a screen 1000 pixels wide,
// 0.05 is 50 pixels: inside a threshold of 0.06 (60 pixels), outside one of 0.04 (40 pixels).
TEST_P(TapToMoveDoubleTap, BothScreenAxesAreMeasuredInScreenWidths) {
    const DoubleTapCase c = GetParam();
    mover->doubleTapTimeThreshold = 0.3f;
    mover->doubleTapDeltaThreshold = c.threshold;
    // Far longer than the test runs, so holding the second finger cannot raise the sprint flag and
    // a double tap is the one cause left.
    mover->sprintDragDelay = 10.0f;
    const float w = static_cast<float>(Screen::width());
    // Away from the hero, so the first tap is not reached at once.
    const Vector2 first = screenPoint({6, 0, 6});
    const Vector2 second = first + Vector2(c.dx * w, c.dy * w);
    ScriptedInput::tap(first, 0, 0);
    // The second touch begins three frames after the first tap and is left down, because releasing
    // it would end the sprint before it could be checked.
    ScriptedInput::touchBegin(0, second, 3);
    stepFrames(5);
    EXPECT_EQ(mover->isSprinting(), c.sprints);
    // The sprint lasts while the second finger steers.
    ScriptedInput::touchEnd(0);
    stepFrames(2);
    EXPECT_FALSE(mover->isSprinting());
}

// The first two cases share an offset and differ in threshold alone. The third repeats the first
// along the vertical axis, and the last goes beyond the limit there.
INSTANTIATE_TEST_SUITE_P(Cases, TapToMoveDoubleTap,
                         ::testing::Values(DoubleTapCase{0.05f, 0, 0.06f, true}, DoubleTapCase{0.05f, 0, 0.04f, false},
                                           DoubleTapCase{0, 0.05f, 0.06f, true},
                                           // 0.07 of the height is less than 0.06 of the width only
                                           // when the height were used: it must not count.
                                           DoubleTapCase{0, 0.07f, 0.06f, false}));

TEST_F(TapToMoveTest, SprintDisabledNeverRaisesTheFlag) {
    mover->sprintDisabled = true;
    // Rules out the hold as a cause, as in the double tap cases, so this exercises the double tap
    // with sprinting disabled.
    mover->sprintDragDelay = 10.0f;
    ScriptedInput::tap(screenPoint({6, 0, 6}), 0, 0);
    ScriptedInput::touchBegin(0, screenPoint({6, 0, 6}), 3);
    stepFrames(5);
    EXPECT_FALSE(mover->isSprinting());
}

TEST_F(TapToMoveTest, SwitchedOffInputProcessesNoTouches) {
    mover->setInputEnabled(false);
    tapAt({5, 0, 5});
    stepFrames(3);
    EXPECT_FALSE(mover->hasTarget());
}

TEST_F(TapToMoveTest, ATrackedTouchCountBelowOneIsRefused) {
    GameObject* hero = makeHero({30, 0, 30});
    TapToMove* second = hero->getComponent<TapToMove>();
    // Set before the mover's first frame, which is when the value is checked and the touch slots
    // are made.
    second->maxTrackedTouches = 0;
    stepFrames(1);
    EXPECT_TRUE(log->containsError("maxTrackedTouches"));
    EXPECT_EQ(second->touches().size(), 1u) << "the mouse's slot always exists";
}

// ---- the stick controls ----

class TapToMoveStick : public test::MoverWorld {
protected:
    // Order matters: the game data has started and the controls type is chosen before the hero is
    // made, and the joystick is assigned before the mover's first frame.
    void SetUp() override {
        MoverWorld::SetUp();
        gd = makeGameData();
        stepFrames(1);
        gd->setControlsType(ControlsType::CONTROLS_STICK_ATTACK_BUTTON);
        GameObject* stickObject = GameObject::create("MovementStick");
        stick = stickObject->addComponent<JoystickHandler>();
        makeHero();
        mover->joystick = stickObject;
        stepFrames(1);
    }
    GameData* gd = nullptr;
    JoystickHandler* stick = nullptr;
};

TEST_F(TapToMoveStick, TheStickTurnsByMinus45DegreesOntoTheGround) {
    struct Case {
        Vector2 stick;
    } cases[] = {{{0, 1}}, {{1, 0}}, {{0, -1}}, {{-1, 0}}, {{0.6f, 0.8f}}, {{-0.28f, 0.96f}}};
    // Each stick value has length 1, so the target sits one unit ahead of the hero. (0, 1) gives
    // (0.707, 0.707) and (0.6, 0.8) gives about (0.990, 0.141).
    for (const Case& c : cases) {
        stick->stickDirection = c.stick;
        stepFrames(1);
        ASSERT_TRUE(mover->hasTarget());
        // The physics step runs before the frame step, so the hero has not moved since the target.
        const Vector3 step = *mover->movementVector - heroPosition();
        const Vector3 expected(0.7071f * (c.stick.x + c.stick.y), 0, 0.7071f * (c.stick.y - c.stick.x));
        EXPECT_NEAR(step.x, expected.x, 1e-3f) << c.stick.x << "," << c.stick.y;
        EXPECT_NEAR(step.z, expected.z, 1e-3f) << c.stick.x << "," << c.stick.y;
        // The character must receive the same turned vector as the mover, not the raw stick value.
        EXPECT_NEAR(character->GetCurrentMovement().x, expected.x, 1e-3f);
        EXPECT_NEAR(character->GetCurrentMovement().z, expected.z, 1e-3f);
    }
    stick->stickDirection = Vector2::zero();
    stepFrames(2);
    EXPECT_FALSE(mover->hasTarget()) << "a released stick stands the hero";
    EXPECT_EQ(character->GetCurrentMovement(), Vector3::zero());
}

TEST_F(TapToMoveStick, StickUpRunsAlongPlusXPlusZ) {
    const Vector3 start = heroPosition();
    stick->stickDirection = {0, 1};
    stepSeconds(1.0f);
    const Vector3 d = heroPosition() - start;
    // At 5 units per second along the diagonal each axis gains about 3.5 in a second; equal gains
    // in x and z confirm the direction.
    EXPECT_GT(d.x, 3.0f);
    EXPECT_NEAR(d.x, d.z, 0.05f);
}

TEST_F(TapToMoveStick, ATapNeverMovesTheHeroAndAnEnemyOutOfRangeIsDropped) {
    GameObject* near = makeEnemy({3, 0, 0});
    makeEnemy({-18, 0, 0});
    stepFrames(1);
    // With tap controls an enemy out of range stays picked and is walked to. Here it is dropped,
    // since a tap cannot send the hero anywhere.
    ScriptedInput::tap(screenPoint({-18, 1, 0}));
    stepFrames(3);
    EXPECT_EQ(attack->getTarget(), nullptr) << "out of range in the stick controls";
    EXPECT_FALSE(mover->hasTarget());
    ScriptedInput::tap(screenPoint({3, 1, 0}));
    stepFrames(3);
    EXPECT_EQ(attack->getTarget(), near);
    ScriptedInput::tap(screenPoint({5, 0, 5}));
    stepFrames(3);
    EXPECT_FALSE(mover->hasTarget()) << "ground taps do nothing with a stick";
}

} // namespace
} // namespace hm::game
