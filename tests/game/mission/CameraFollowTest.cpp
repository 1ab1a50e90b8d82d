/*
 * Checks where the follow camera stands and looks, during the intro, in play, after the hero's
 * death and while shaking. The fixture places a hero at (5, 0, 3) and a tagged camera that follows
 * him, with fixed offsets so that expected positions can be worked out by hand. Tests of the play
 * view first call finishIntro(), because the intro changes the x and y offsets. They then change
 * one input, step frames and compare the camera's position or the offsets.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/combat/HealthHandler.h"
#include "game/mission/CameraFollow.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

class CameraFollowTest : public hm::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        hero = GameObject::create("Hero");
        health = hero->addComponent<HealthHandler>();
        health->type = HealthType::TYPE_FRIENDLY;
        hero->transform()->setPosition({5, 0, 3});
        GameObject* camObject = GameObject::create("GameCamera");
        camObject->setTag("MainCamera");
        camera = camObject->addComponent<Camera>();
        follow = camObject->addComponent<CameraFollow>();
        follow->player = hero->transform();
        // These values are set before the first frame. With a forward offset of zero the camera
        // does not lead the hero, so tests that want the lead set their own.
        follow->zOffset = -12.0f;
        follow->yEndOffset = 8.0f;
        follow->forwardOffset = 0.0f;
        follow->endDescendPerSecond = 1.0f;
    }

    void TearDown() override {
        // The time scale is static and the pause test leaves it at zero, so it is restored for
        // whatever runs next.
        Time::setTimeScale(1.0f);
        EngineFixture::TearDown();
    }

    Vector3 cameraPosition() const { return camera->transform()->position(); }
    // Where the camera stands for the current offsets without shake, lead or zoom.
    Vector3 restingPosition() const {
        Vector3 p = hero->transform()->position();
        return {p.x + follow->xOffset, p.y + follow->yOffset, p.z + follow->zOffset};
    }
    // Frames until the intro has eased the camera out to the play view and held it.
    void finishIntro() {
        // The cap turns an intro that never ends into a failure and not a hang. At 0.02 s a frame,
        // 400 frames are 8 s, against an intro of about 2.25 s.
        for (int i = 0; i < 400 && !follow->isIntroFinished(); ++i) stepFrames(1);
        ASSERT_TRUE(follow->isIntroFinished());
    }

    GameObject* hero = nullptr;
    HealthHandler* health = nullptr;
    Camera* camera = nullptr;
    CameraFollow* follow = nullptr;
};

TEST_F(CameraFollowTest, StartsCloseAndSetsTheLens) {
    stepFrames(1);
    EXPECT_FLOAT_EQ(follow->xOffset, CameraFollow::INTRO_OFFSET_X);
    EXPECT_FLOAT_EQ(follow->yOffset, CameraFollow::INTRO_OFFSET_Y);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 32.5f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 10.0f);
    Vector3 c = cameraPosition();
    // Hero position plus intro offset on each axis: 5 - 4 = 1, 0 + 10 = 10 and 3 - 12 = -9.
    EXPECT_NEAR(c.x, 5 - 4, 1e-4f);
    EXPECT_NEAR(c.y, 10, 1e-4f);
    EXPECT_NEAR(c.z, 3 - 12, 1e-4f);
    // It looks at the hero.
    Vector3 toHero = (hero->transform()->position() - c).normalized();
    Vector3 f = camera->transform()->forward();
    EXPECT_NEAR(f.x, toHero.x, 1e-4f);
    EXPECT_NEAR(f.y, toHero.y, 1e-4f);
    EXPECT_NEAR(f.z, toHero.z, 1e-4f);
}

TEST_F(CameraFollowTest, IntroHoldsThenEasesToThePlayViewThenHolds) {
    stepSeconds(0.4f);
    EXPECT_FLOAT_EQ(follow->yOffset, 10.0f);  // still the first half second
    stepSeconds(0.7f);                         // 1.1 s: about halfway through the ease
    // The ease has run for 0.6 s of its 1.25 s, so the height must lie strictly between the two
    // ends.
    EXPECT_GT(follow->yOffset, 10.0f);
    EXPECT_LT(follow->yOffset, 17.5f);
    // x and y ease together: the same fraction of their ranges.
    float tx = (follow->xOffset - (-4.0f)) / (-12.0f - (-4.0f));
    float ty = (follow->yOffset - 10.0f) / (17.5f - 10.0f);
    EXPECT_NEAR(tx, ty, 1e-4f);
    EXPECT_FALSE(follow->isIntroFinished());
    // 0.5 s hold + 1.25 s ease (0.8 per second) + 0.5 s hold, within a frame or two.
    stepSeconds(0.8f);  // 1.9 s
    // The ease ends at about 1.75 s and the last hold at about 2.25 s, so at 1.9 s the offsets are
    // final while the intro still counts as running.
    EXPECT_FLOAT_EQ(follow->xOffset, -12.0f);
    EXPECT_FLOAT_EQ(follow->yOffset, 17.5f);
    EXPECT_FALSE(follow->isIntroFinished());
    stepSeconds(0.5f);  // 2.4 s
    EXPECT_TRUE(follow->isIntroFinished());
}

TEST_F(CameraFollowTest, FollowsTheHeroAtItsOffsetEveryFrame) {
    finishIntro();
    hero->transform()->setPosition({-7, 1, 20});
    // One frame is enough, so outside the intro the camera takes up the hero's new position
    // without smoothing: -7 - 12 = -19, 1 + 17.5 = 18.5 and 20 - 12 = 8.
    stepFrames(1);
    Vector3 c = cameraPosition();
    EXPECT_NEAR(c.x, -7 - 12, 1e-4f);
    EXPECT_NEAR(c.y, 1 + 17.5f, 1e-4f);
    EXPECT_NEAR(c.z, 20 - 12, 1e-4f);
}

TEST_F(CameraFollowTest, LeadsTheHerosFacingAfterTheIntro) {
    follow->forwardOffset = 3.0f;
    finishIntro();
    hero->transform()->setForward({1, 0, 0});
    stepSeconds(4.0f);
    // The lead approaches forward x forwardOffset exponentially; the view centre moves with it.
    EXPECT_NEAR(follow->limitedOffset().x, 3.0f, 0.01f);
    EXPECT_NEAR(follow->limitedOffset().z, 0.0f, 0.01f);
    Vector3 c = cameraPosition();
    // Uses the lead actually reached and not 3, because an exponential approach leaves a small
    // remainder. That allows a tighter tolerance here.
    EXPECT_NEAR(c.x, 5 - 12 + follow->limitedOffset().x, 1e-3f);
}

TEST_F(CameraFollowTest, ZoomMovesAlongTheViewDirection) {
    finishIntro();
    stepFrames(1);
    // Position and direction are taken before the zoom. The hero stands still and the lead is
    // zero, so the whole difference afterwards comes from the zoom.
    Vector3 before = cameraPosition();
    Vector3 forward = camera->transform()->forward();
    follow->setCameraZoom(4.0f);
    stepFrames(1);
    Vector3 moved = cameraPosition() - before;
    EXPECT_NEAR(moved.x, forward.x * 4, 1e-3f);
    EXPECT_NEAR(moved.y, forward.y * 4, 1e-3f);
    EXPECT_NEAR(moved.z, forward.z * 4, 1e-3f);
}

TEST_F(CameraFollowTest, LookAtPositionShiftsTheFollowedPointUntilReset) {
    finishIntro();
    // The position is added to the hero's and does not replace it: 5 + 10 - 12 = 3, and after the
    // reset 5 - 12 = -7.
    follow->setLookAtPosition({10, 0, 0});
    stepFrames(1);
    EXPECT_NEAR(cameraPosition().x, 5 + 10 - 12, 1e-4f);
    follow->setLookAtPlayer();
    stepFrames(1);
    EXPECT_NEAR(cameraPosition().x, 5 - 12, 1e-4f);
}

TEST_F(CameraFollowTest, DescendsToTheEndHeightOnceTheHeroIsDead) {
    // Nonzero at first, so the later zero shows that the hero's death clears the lead.
    follow->forwardOffset = 2.0f;
    finishIntro();
    health->setHealth(0.0f);
    stepSeconds(1.0f);
    // 2 x endDescendPerSecond per second.
    EXPECT_NEAR(follow->yOffset, 17.5f - 2.0f, 0.05f);
    EXPECT_FLOAT_EQ(follow->forwardOffset, 0.0f);
    // From 17.5 down to 8 at 2 units per second takes 4.75 s, so ten seconds leave ample time to
    // arrive and then show that the descent has stopped.
    stepSeconds(10.0f);
    EXPECT_LE(follow->yOffset, 8.0f);
    EXPECT_GT(follow->yOffset, 8.0f - 2.0f * 0.02f - 1e-4f);  // stops within one frame's step
}

// The amplitude that reaches the camera by the origin's distance from the hero.
struct FalloffCase {
    // Empty means that the shake has no origin, in which case the full amplitude applies.
    std::optional<float> originDistance;
    float expectedFraction;
};

class CameraShakeFalloff : public CameraFollowTest, public ::testing::WithParamInterface<FalloffCase> {};

// The fraction is 1 - (distance / 25) squared, never below zero: 12.5 gives 1 - 0.25 = 0.75, 25
// gives 0, and 30 stays at 0.
TEST_P(CameraShakeFalloff, AmplitudeFallsWithTheSquareOfTheDistance) {
    finishIntro();
    const FalloffCase c = GetParam();
    std::optional<Vector3> origin;
    if (c.originDistance) origin = hero->transform()->position() + Vector3(*c.originDistance, 0, 0);
    // The first argument is the duration and the second the amplitude. Two seconds outlast the 30
    // frames sampled below.
    follow->shake(2.0f, 2.0f, origin);
    EXPECT_NEAR(follow->effectiveShake(), 2.0f * c.expectedFraction, 1e-4f);

    // The camera jitters only in x and z, within the amplitude.
    float largest = 0.0f;
    for (int i = 0; i < 30; ++i) {
        stepFrames(1);
        Vector3 d = cameraPosition() - restingPosition();
        EXPECT_NEAR(d.y, 0.0f, 1e-4f);
        // Keeps the largest swing over all the frames, since a single frame's jitter may happen to
        // be close to zero.
        largest = std::max({largest, std::abs(d.x), std::abs(d.z)});
    }
    EXPECT_LE(largest, 2.0f * c.expectedFraction + 1e-4f);
    if (c.expectedFraction == 0.0f) EXPECT_EQ(largest, 0.0f);
    else EXPECT_GT(largest, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Distances, CameraShakeFalloff,
                         ::testing::Values(FalloffCase{std::nullopt, 1.0f}, FalloffCase{0.0f, 1.0f},
                                           FalloffCase{12.5f, 0.75f}, FalloffCase{25.0f, 0.0f},
                                           FalloffCase{30.0f, 0.0f}));

TEST_F(CameraFollowTest, ShakeEndsAfterItsTime) {
    finishIntro();
    follow->shake(0.3f, 1.5f);
    stepSeconds(0.2f);
    // The amplitude does not fade while the shake runs: at 0.2 s of 0.3 it is still the full 1.5,
    // and by 0.4 s it is zero.
    EXPECT_FLOAT_EQ(follow->shaking, 1.5f);
    stepSeconds(0.2f);
    EXPECT_FLOAT_EQ(follow->shaking, 0.0f);
    Vector3 d = cameraPosition() - restingPosition();
    EXPECT_NEAR(d.x, 0.0f, 1e-4f);
    EXPECT_NEAR(d.z, 0.0f, 1e-4f);
}

TEST_F(CameraFollowTest, PausedGameDoesNotJitterButTheShakeStillEndsOnRealTime) {
    finishIntro();
    follow->shake(0.5f, 2.0f);
    // With the scale at zero no game time passes, so only unscaled time can bring the shake to its
    // end.
    Time::setTimeScale(0.0f);
    for (int i = 0; i < 10; ++i) {
        stepFrames(1);
        Vector3 d = cameraPosition() - restingPosition();
        EXPECT_NEAR(d.x, 0.0f, 1e-4f);
        EXPECT_NEAR(d.z, 0.0f, 1e-4f);
    }
    // Only the effective amplitude is held at zero during the pause; the shake itself ends in the
    // next half second.
    EXPECT_FLOAT_EQ(follow->effectiveShake(), 0.0f);
    stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(follow->shaking, 0.0f);
}

TEST_F(CameraFollowTest, ANewShakeReplacesTheRunningOneWithItsFullTime) {
    finishIntro();
    follow->shake(0.4f, 1.0f);
    stepSeconds(0.3f);
    follow->shake(0.4f, 3.0f);
    // Now at 0.5 s: the first shake was due to stop at 0.4 s, but the second began at 0.3 s and
    // runs to 0.7 s. Its amplitude must survive the earlier deadline.
    stepSeconds(0.2f);  // the first one's stop would have come by now
    EXPECT_FLOAT_EQ(follow->shaking, 3.0f);
    stepSeconds(0.3f);
    EXPECT_FLOAT_EQ(follow->shaking, 0.0f);
}

TEST_F(CameraFollowTest, StopShakeEndsAShakeEarly) {
    finishIntro();
    follow->shake(5.0f, 1.0f);
    // Brings the end forward from 5 s to 0.1 s from now, so 0.2 s is already past it.
    follow->stopShake(0.1f);
    stepSeconds(0.2f);
    EXPECT_FLOAT_EQ(follow->shaking, 0.0f);
}

} // namespace
} // namespace hm::game
