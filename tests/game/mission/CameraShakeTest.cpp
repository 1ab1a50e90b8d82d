/*
 * Exercises two ways of shaking the view: a component that raises the gains of a noise component
 * on a virtual camera for a set time, and an effect component that passes a shake amount to a
 * follow camera when its object is shown or hidden. The first fixture puts camera, noise and shake
 * on one object, and its tests start a shake, step time and read the gains back. The second makes
 * a main camera reachable through the level controller and an inactive effect, so that switching
 * the effect on or off is the trigger.
 */
#include <gtest/gtest.h>

#include "engine/camerarig/RigBrain.h"
#include "engine/camerarig/RigNoise.h"
#include "engine/camerarig/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/mission/CameraFollow.h"
#include "game/mission/LevelController.h"
#include "game/mission/ShakeCameraFX.h"
#include "game/mission/VirtualCameraShake.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

class VirtualCameraShakeTest : public hm::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* vcObject = GameObject::create("GameplayVirtualCamera");
        vc = vcObject->addComponent<VirtualCamera>();
        noise = vcObject->addComponent<RigNoise>();
        shake = vcObject->addComponent<VirtualCameraShake>();
        stepFrames(1);
    }
    void TearDown() override {
        // The time scale is static and outlives the objects of a test. Restoring it here keeps a
        // frozen clock from reaching the next test, however the body ended.
        Time::setTimeScale(1.0f);
        EngineFixture::TearDown();
    }

    VirtualCamera* vc = nullptr;
    RigNoise* noise = nullptr;
    VirtualCameraShake* shake = nullptr;
};

TEST_F(VirtualCameraShakeTest, RaisesTheGainsForItsTimeThenRests) {
    shake->SetCameraShake(2.0f, 3.0f, 0.5f, false);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 2.0f);
    EXPECT_FLOAT_EQ(noise->frequencyGain, 3.0f);
    // 0.4 s lies inside the 0.5 s shake and the next step leads to 0.6 s, so neither check depends
    // on the exact frame in which the shake ends.
    stepSeconds(0.4f);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 2.0f);
    EXPECT_TRUE(shake->isShaking());
    stepSeconds(0.2f);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 0.0f);
    EXPECT_FLOAT_EQ(noise->frequencyGain, 0.0f);
    EXPECT_FALSE(shake->isShaking());
}

TEST_F(VirtualCameraShakeTest, FadingLowersTheGainsAlongTheWay) {
    shake->SetCameraShake(4.0f, 2.0f, 1.0f, true);
    // Halfway through a straight fall from 4 and 2 the gains are 2 and 1. One frame of 0.02 s
    // changes them by 0.08 and 0.04, so the tolerances allow for about one frame of offset.
    stepSeconds(0.5f);
    EXPECT_NEAR(noise->amplitudeGain, 2.0f, 0.1f);
    EXPECT_NEAR(noise->frequencyGain, 1.0f, 0.05f);
    stepSeconds(0.3f);
    EXPECT_LT(noise->amplitudeGain, 1.0f);
    stepSeconds(0.3f);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 0.0f);
}

TEST_F(VirtualCameraShakeTest, NegativeTimeShakesForSixtySecondsUnlessStopped) {
    shake->SetCameraShake(1.0f, 1.0f, -1.0f, false);
    stepSeconds(59.0f);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 1.0f);
    stepSeconds(1.5f);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 0.0f);

    shake->SetCameraShake(1.0f, 1.0f, -1.0f, false);
    stepSeconds(1.0f);
    shake->StopCameraShake();
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 0.0f);
    // The gain is read again a second later to catch anything that raises it after the stop.
    stepSeconds(1.0f);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 0.0f);
}

TEST_F(VirtualCameraShakeTest, ASecondRequestReplacesTheFirst) {
    shake->SetCameraShake(1.0f, 1.0f, 0.5f, false);
    stepSeconds(0.4f);
    // The first shake would end at 0.5 s, this one at 0.9 s. The reading at 0.7 s falls between
    // the two and fails if the first shake's end still resets the gains; at 1.0 s both are over.
    shake->SetCameraShake(3.0f, 5.0f, 0.5f, false);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 3.0f);
    stepSeconds(0.3f);  // past the first request's end
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 3.0f);
    EXPECT_FLOAT_EQ(noise->frequencyGain, 5.0f);
    stepSeconds(0.3f);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 0.0f);
}

TEST_F(VirtualCameraShakeTest, RunsOnGameTime) {
    shake->SetCameraShake(1.0f, 1.0f, 0.2f, false);
    Time::setTimeScale(0.0f);
    // stepSeconds counts unscaled time, so five times the shake's length goes by here while no
    // game time passes.
    stepSeconds(1.0f);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 1.0f);
    Time::setTimeScale(1.0f);
    stepSeconds(0.3f);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 0.0f);
}

TEST_F(VirtualCameraShakeTest, StopBeforeAnyShakeLeavesTheGainsAlone) {
    // 0.7 stands for a gain set by something else; a stop with no shake running must not write
    // zero over it.
    noise->amplitudeGain = 0.7f;
    shake->StopCameraShake();
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 0.7f);
}

TEST_F(VirtualCameraShakeTest, DisablingStopsTheShake) {
    shake->SetCameraShake(1.0f, 1.0f, 5.0f, false);
    shake->setEnabled(false);
    // Read without stepping a frame: disabling has to clear the gains itself, not leave it to a
    // later update.
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 0.0f);
}

TEST_F(VirtualCameraShakeTest, ForCameraFindsTheLiveVirtualCamerasShake) {
    GameObject* camObject = GameObject::create("GameCamera");
    auto* camera = camObject->addComponent<Camera>();
    EXPECT_EQ(VirtualCameraShake::forCamera(camera), nullptr);  // no brain
    camObject->addComponent<RigBrain>();
    stepFrames(1);
    EXPECT_EQ(VirtualCameraShake::forCamera(camera), shake);

    // A higher-priority camera without a shake component takes over: nothing to shake.
    auto* cutscene = GameObject::create("CutsceneCamera")->addComponent<VirtualCamera>();
    // The fixture's camera keeps its default priority, so 50 makes this one live. The lookup must
    // follow the live camera, not settle for whichever shake component exists.
    cutscene->priority = 50;
    stepFrames(1);
    EXPECT_EQ(VirtualCameraShake::forCamera(camera), nullptr);

    // A shake component elsewhere that names the live camera is found too.
    auto* remote = GameObject::create("CutsceneShake")->addComponent<VirtualCameraShake>();
    // Only this field ties the component to the live camera, since the two sit on different
    // objects.
    remote->virtualCamera = cutscene;
    EXPECT_EQ(VirtualCameraShake::forCamera(camera), remote);
    EXPECT_EQ(VirtualCameraShake::forCamera(nullptr), nullptr);
}

TEST_F(VirtualCameraShakeTest, ShakeWithoutNoiseComponentWarnsAndDoesNoHarm) {
    auto* bare = GameObject::create("Bare");
    bare->addComponent<VirtualCamera>();
    auto* s = bare->addComponent<VirtualCameraShake>();
    s->SetCameraShake(1.0f, 1.0f, 0.1f, true);
    stepSeconds(0.2f);
    EXPECT_TRUE(log->contains("no noise component", LogType::Warning));
}

// ---- ShakeCameraFX ----

class ShakeCameraFXTest : public hm::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // An inactive coordinator: found by Instance(), but none of its mission start runs.
        GameObject* levelObject = GameObject::create("LevelController");
        levelObject->setActive(false);
        level = levelObject->addComponent<LevelController>();
        GameObject* camObject = GameObject::create("GameCamera");
        camera = camObject->addComponent<Camera>();
        level->mainCamera = camera;
        effect = GameObject::create("Explosion");
        // Switched off before the component goes on, so the shake values below are in place before
        // it is first enabled.
        effect->setActive(false);
        fx = effect->addComponent<ShakeCameraFX>();
        fx->shakeTime = 0.25f;
        fx->shakeAmount = 2.0f;
    }

    LevelController* level = nullptr;
    Camera* camera = nullptr;
    GameObject* effect = nullptr;
    ShakeCameraFX* fx = nullptr;
};

TEST_F(ShakeCameraFXTest, ShowingTheEffectShakesTheFollowCamera) {
    auto* follow = camera->gameObject()->addComponent<CameraFollow>();
    effect->setActive(true);
    // Checked with no frame in between: the amount arrives during activation. The 0.3 s step then
    // passes the 0.25 s shake time.
    EXPECT_FLOAT_EQ(follow->shaking, 2.0f);
    stepSeconds(0.3f);
    EXPECT_FLOAT_EQ(follow->shaking, 0.0f);
    effect->setActive(false);
    EXPECT_FLOAT_EQ(follow->shaking, 0.0f);
}

TEST_F(ShakeCameraFXTest, ShakeOnDisableShakesWhenHidden) {
    auto* follow = camera->gameObject()->addComponent<CameraFollow>();
    fx->shakeOnDisable = true;
    effect->setActive(true);
    EXPECT_FLOAT_EQ(follow->shaking, 0.0f);
    effect->setActive(false);
    EXPECT_FLOAT_EQ(follow->shaking, 2.0f);
}

TEST_F(ShakeCameraFXTest, NoFollowComponentOrADisabledOneDoesNothing) {
    effect->setActive(true);  // no follow component: nothing to do, nothing logged
    EXPECT_EQ(log->count(LogType::Error), 0u);
    // Hidden again so that the next setActive(true) is a real change and triggers the component a
    // second time.
    effect->setActive(false);
    auto* follow = camera->gameObject()->addComponent<CameraFollow>();
    follow->setEnabled(false);
    effect->setActive(true);
    EXPECT_FLOAT_EQ(follow->shaking, 0.0f);
}

} // namespace
} // namespace hm::game
