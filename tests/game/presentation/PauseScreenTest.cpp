// The pause overlay of a mission: when it may open, the real-time resume, the objects it moves
// aside, the switches, and the back key that drives it.
#include <gtest/gtest.h>

#include "engine/input/ScriptedInput.h"
#include "engine/time/Time.h"
#include "tests/game/presentation/EndScreenScene.h"

namespace hm::game {
namespace {

// Fixture that drives the pause overlay of the shared end-screen scene, either through the back
// key or by calling togglePause() directly.
class PauseScreen : public test::EndScreenScene {
protected:
    // Sends the key through the input layer and runs two frames, so its effect can be checked
    // straight after the call.
    void backKey() {
        ScriptedInput::keyPress(KeyCode::Escape);
        frame();
        frame();
    }
    bool overlayShown() const { return pause->gameObject()->activeSelf(); }
};

TEST_F(PauseScreen, TheBackKeyPausesANormalSpeedGameButNotASlowedOne) {
    struct Case {
        float timeScale;
        bool pauses;
    };
    // The order matters: the refused press at 0.5 leaves the game unpaused for the second case,
    // and the checks after the loop read the pause that 0.9 brought about.
    for (const Case& c : {Case{0.5f, false}, Case{0.9f, true}}) {
        SCOPED_TRACE(c.timeScale);
        Time::setTimeScale(c.timeScale);
        backKey();
        EXPECT_EQ(pause->isPaused(), c.pauses);
        EXPECT_EQ(overlayShown(), c.pauses);
    }
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FALSE(level->gameRunning);
}

TEST_F(PauseScreen, AResumeHoldsTheGameForThreeHundredMillisecondsOfRealTime) {
    pause->togglePause();
    ASSERT_TRUE(pause->isPaused());
    stepSeconds(1.0f);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // From here the paused flag and the game disagree for 0.3 s: the flag is already false, but
    // the clock, the running flag and the overlay change only when the wait ends.
    pause->togglePause();
    EXPECT_FALSE(pause->isPaused()) << "the flag turns at once";
    stepFrames(13);  // 0.26 s of real time
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FALSE(level->gameRunning);
    EXPECT_TRUE(overlayShown());
    stepFrames(3);  // 0.32 s
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(level->gameRunning);
    EXPECT_FALSE(overlayShown());
}

TEST_F(PauseScreen, TwoBackPressesWithinTheResumeLeaveTheGameRunning) {
    backKey();
    ASSERT_TRUE(pause->isPaused());
    backKey();
    EXPECT_FALSE(pause->isPaused());
    // This press comes about 0.04 s into the 0.3 s wait. The paused flag is already false, so the
    // flag alone could not refuse it; the stopped clock does.
    backKey();
    EXPECT_FALSE(pause->isPaused()) << "refused: the game still stands";
    stepSeconds(0.4f);
    EXPECT_TRUE(level->gameRunning);
    EXPECT_FALSE(overlayShown());
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(PauseScreen, HiddenObjectsStandAThousandUnitsAsideWhilePaused) {
    GameObject* marker = GameObject::create("Marker");
    marker->transform()->setPosition({12, 0, 3});
    pause->objectsToHide.emplace_back(marker);
    pause->togglePause();
    // 12 - 1000 = -988. The way back is checked after 0.4 s, because the objects return with the
    // end of the resume and not with the call.
    EXPECT_FLOAT_EQ(marker->transform()->position().x, -988.0f);
    pause->togglePause();
    stepSeconds(0.4f);
    EXPECT_FLOAT_EQ(marker->transform()->position().x, 12.0f);
    EXPECT_FLOAT_EQ(marker->transform()->position().z, 3.0f);
}

TEST_F(PauseScreen, TheSwitchesStoreTheSettingAndCrossItOut) {
    pause->togglePause();
    ASSERT_TRUE(gd->isSoundEnabled());
    EXPECT_FALSE(pause->soundDisabledImage->gameObject()->activeSelf());
    // Each switch changes its own setting and its own cross, so the other pair is checked for
    // staying as it was.
    pause->soundButton->click();
    EXPECT_FALSE(gd->isSoundEnabled());
    EXPECT_TRUE(gd->isMusicEnabled());
    EXPECT_TRUE(pause->soundDisabledImage->gameObject()->activeSelf());
    EXPECT_FALSE(pause->musicDisabledImage->gameObject()->activeSelf());
    pause->musicButton->click();
    EXPECT_FALSE(gd->isMusicEnabled());
    EXPECT_TRUE(pause->musicDisabledImage->gameObject()->activeSelf());
    pause->soundButton->click();
    EXPECT_TRUE(gd->isSoundEnabled());
    EXPECT_FALSE(pause->soundDisabledImage->gameObject()->activeSelf());
}

TEST_F(PauseScreen, TheDimmerFadesInOnRealTime) {
    // The colour's alpha before the pause is the value the fade must return to. It has to be above
    // zero, or the fade from 0 would prove nothing.
    const float alpha = pause->dimmerImage->color().a;
    ASSERT_GT(alpha, 0.0f);
    pause->togglePause();
    EXPECT_EQ(pause->dimmerImage->color().a, 0.0f);
    stepSeconds(0.4f);
    EXPECT_FLOAT_EQ(pause->dimmerImage->color().a, alpha);
    EXPECT_EQ(test::sentEvents("mission.optionScreen").size(), 1u);
}

TEST_F(PauseScreen, ExitLeavesTheRunCancelled) {
    pause->togglePause();
    pause->menuButton->click();
    EXPECT_EQ(gd->getReturningFromLevelState(), LevelEndState::STATE_CANCELLED);
    // The cancelled state is set by the click itself, while the clock is checked only after the
    // resume time has passed.
    stepSeconds(0.4f);
    EXPECT_EQ(Time::timeScale(), 1.0f) << "the menu does not inherit a stopped clock";
}

} // namespace
} // namespace hm::game
