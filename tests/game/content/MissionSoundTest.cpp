/*
 * Runs the real mission scene and checks its music both through source volumes and through the
 * samples the mixer produces. The fixture loads the scene and steps it until the level controller
 * reports a running game, so each test starts inside a live mission. The tests then drive the
 * controller's running flag and the time scale and watch the calm and combat sources follow.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/scenes/Scenes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Time.h"
#include "game/mission/LevelController.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/LevelMusic.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

// The mission scene as the developer start builds it, heard through the engine's own mixing.
class MissionSound : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        content::registerScenes();
        SceneManager::loadScene(content::kGameScene);
        // The start takes a varying number of frames, so it is polled; the cap of 300 turns a
        // mission that does not start into a failed assertion, not a hang.
        for (int i = 0; i < 300 && !(LevelController::Instance() && LevelController::Instance()->gameRunning); ++i)
            stepFrames(1);
        ASSERT_NE(LevelController::Instance(), nullptr);
        ASSERT_TRUE(LevelController::Instance()->gameRunning);
    }

    // The peak of `frames` stereo frames mixed the way the device's thread mixes them.
    float mixedPeak(int frames) {
        std::vector<float> buffer(static_cast<std::size_t>(frames) * 2, 0.0f);
        // Mixed at 48000 frames a second, so the 4800 frames asked for below cover a tenth of a
        // second.
        engine->service<AudioSystem>().voices().mix(buffer.data(), frames, 48000);
        float peak = 0;
        for (float v : buffer) peak = std::max(peak, std::fabs(v));
        return peak;
    }

    LevelMusic* music() const { return LevelController::Instance()->getComponent<LevelMusic>(); }
};

TEST_F(MissionSound, TheMixOfARunningMissionIsNotSilent) {
    stepSeconds(1.0f);
    ASSERT_NE(music(), nullptr);
    ASSERT_NE(music()->calmAudio(), nullptr);
    EXPECT_TRUE(music()->calmAudio()->isPlaying());
    EXPECT_GT(mixedPeak(4800), 0.01f);
}

TEST_F(MissionSound, TheCalmMusicFadesOutOnPauseWithinHalfASecondOfRealTimeAndComesBack) {
    LevelMusic* m = music();
    ASSERT_NE(m->calmAudio(), nullptr);
    stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(m->calmAudio()->volume(), 1.0f);
    LevelController::Instance()->gameRunning = false;
    Time::setTimeScale(0);
    // With the time scale at 0 the fade can only advance on unscaled time. The 0.52 seconds leave
    // a small margin over the half second, so the volume has reached exactly 0.
    stepSeconds(0.52f);
    EXPECT_FLOAT_EQ(m->calmAudio()->volume(), 0.0f);
    LevelController::Instance()->gameRunning = true;
    Time::setTimeScale(1);
    stepSeconds(0.52f);
    EXPECT_FLOAT_EQ(m->calmAudio()->volume(), 1.0f);
}

TEST_F(MissionSound, CombatMusicWaitsSilentlyWhileNothingFights) {
    LevelMusic* m = music();
    AudioSource* combat = m->combatAudio.get();
    ASSERT_NE(combat, nullptr);
    EXPECT_TRUE(combat->isPlaying());
    stepSeconds(2.0f);
    EXPECT_FLOAT_EQ(combat->volume(), 0.0f) << "no hostile enemy has the hero as its target";
}

} // namespace
} // namespace hm::game
