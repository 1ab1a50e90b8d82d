/*
 * Steps a Typewriter frame by frame and compares the label with the text that should be visible by
 * then. The expected strings follow from elapsed frames times characters per second, rounded to a
 * whole count. Some tests add a confirm button, which makes the reveal hold at sentence ends, and
 * others count sound requests or completion reports.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menus/widgets/Typewriter.h"
#include "tests/support/SoundServiceFixture.h"

namespace hm::game {
namespace {

class TypewriterText : public test::SoundServiceFixture {
protected:
    // At the 50 characters a second seen in the first test, one such frame is worth 0.8333
    // characters.
    float frameTime() const override { return 1.0f / 60.0f; }

    // Builds the widget inactive so that it wakes with label, button and callback in place. A
    // second call overwrites label and confirm, so a test with two typewriters must save the first
    // label itself.
    Typewriter* make(bool withConfirm) {
        GameObject* go = GameObject::create("Typed");
        go->setActive(false);
        label = go->addComponent<Text>();
        auto* typewriter = go->addComponent<Typewriter>();
        typewriter->targetText = label;
        if (withConfirm) {
            confirm = GameObject::create("Confirm", go->transform())->addComponent<Button>();
            typewriter->confirmButton = confirm;
        }
        typewriter->onCompletionEnded = [this] { ++completions; };
        go->setActive(true);
        return typewriter;
    }

    // Frames until the label stops changing for a frame or `limit` frames have passed.
    void stepUntilLabelIs(const std::string& expected, int limit = 600) {
        // Gives up silently at the limit, so the caller has to check the label afterwards.
        for (int i = 0; i < limit && label->text() != expected; ++i) stepFrames(1);
    }

    Text* label = nullptr;
    Button* confirm = nullptr;
    int completions = 0;
};

TEST_F(TypewriterText, FiftyCharactersASecondAtSixtyFramesRequestTheSoundOnEveryAdvancingFrame) {
    Typewriter* typewriter = make(false);
    typewriter->SoundEnabled = true;
    typewriter->setText("abcdefghij");
    const size_t before = playedSounds();
    stepFrames(1);
    // 0.8333 characters round to 1.
    EXPECT_EQ(label->text(), "a");
    stepFrames(2);
    // 2.5 rounds to the even 2.
    EXPECT_EQ(label->text(), "ab");
    EXPECT_EQ(playedSounds() - before, 3u) << "one request per advancing frame, grown or not";
    // Twelve frames in all: 12 x 0.8333 = 10, which lands exactly on the last character, so this
    // frame still makes its sound.
    stepFrames(9);
    EXPECT_EQ(label->text(), "abcdefghij");
    const size_t whileTyping = playedSounds() - before;
    EXPECT_EQ(whileTyping, 12u);
    stepFrames(3);
    EXPECT_EQ(playedSounds() - before, whileTyping) << "a complete text is silent";
    EXPECT_TRUE(typewriter->isReady());
}

TEST_F(TypewriterText, TheFrameWhoseCountPassesTheEndShowsTheWholeTextWithoutASound) {
    Typewriter* typewriter = make(false);
    typewriter->SoundEnabled = true;
    typewriter->charsPerSecond = 150;  // 2.5 characters a frame: 2, 5, 8, then 10 of 9
    typewriter->setText("abcdefghi");
    const size_t before = playedSounds();
    // Three frames are worth 7.5 characters, which round to the even 8. The fourth reaches 10,
    // past the 9 there are, so the text is completed with no fourth sound.
    stepFrames(3);
    EXPECT_EQ(label->text(), "abcdefgh");
    stepFrames(1);
    EXPECT_EQ(label->text(), "abcdefghi");
    EXPECT_EQ(playedSounds() - before, 3u);
}

TEST_F(TypewriterText, AnEmptyTextIsCompleteAtTheNextLateStepAndReportsOnce) {
    Typewriter* typewriter = make(false);
    typewriter->setText("");
    stepFrames(1);
    EXPECT_TRUE(typewriter->isReady());
    // Further frames on a finished text must not report completion again.
    stepFrames(5);
    EXPECT_EQ(completions, 1);
}

TEST_F(TypewriterText, WithAConfirmButtonTheRevealHoldsAtSentenceEndsUntilConfirmedOrTenSeconds) {
    Typewriter* typewriter = make(true);
    typewriter->setText("Go. Now! Run");
    stepUntilLabelIs("Go.");
    // Thirty frames would be worth 25 characters, far more than the 12 of the whole text, so an
    // unchanged label proves the hold.
    stepFrames(30);
    EXPECT_EQ(label->text(), "Go.") << "held at the dot";
    EXPECT_TRUE(confirm->gameObject()->activeSelf());
    typewriter->confirmed();
    stepUntilLabelIs("Go. Now!");
    stepFrames(30);
    EXPECT_EQ(label->text(), "Go. Now!") << "held at the exclamation mark";
    // Ten seconds of real time after setText the holds end.
    stepSeconds(10.2f);
    EXPECT_EQ(label->text(), "Go. Now! Run");
    stepFrames(1);
    EXPECT_TRUE(typewriter->isReady());
    EXPECT_FALSE(confirm->gameObject()->activeSelf());
    EXPECT_EQ(completions, 1);
}

TEST_F(TypewriterText, WithoutAConfirmButtonNothingHolds) {
    make(false)->setText("Go. Now! Run");
    stepFrames(20);
    EXPECT_EQ(label->text(), "Go. Now! Run");
}

TEST_F(TypewriterText, AConfirmationMidSentenceShowsTheSentenceAndInTheLastOneCompletes) {
    Typewriter* typewriter = make(true);
    typewriter->setText("First part here. Last part");
    // Two frames show two characters; the confirmation then jumps to the first sentence end,
    // within the call and before another frame.
    stepFrames(2);
    typewriter->confirmed();
    EXPECT_EQ(label->text(), "First part here.");
    stepFrames(1);
    EXPECT_GT(label->text().size(), std::string("First part here.").size()) << "no hold right after a confirmation";
    typewriter->confirmed();  // no sentence end left: the reveal goes on
    stepUntilLabelIs("First part here. Last part");
    stepFrames(1);
    EXPECT_TRUE(typewriter->isReady());
}

TEST_F(TypewriterText, APrefixWrittenIntoTheLabelAdoptsNothingAnyOtherTextRestarts) {
    Typewriter* typewriter = make(false);
    typewriter->setText("abcdefghijklmnop");
    // Six frames are worth 5 characters and the seventh brings 5.83, rounded to 6. The label
    // therefore shows "abcdef" although it was cut to "abc" in between: the position is kept apart
    // from the label.
    stepFrames(6);
    label->setText("abc");
    stepFrames(1);
    EXPECT_EQ(typewriter->getText(), "abcdefghijklmnop");
    EXPECT_EQ(label->text(), "abcdef") << "the typing position goes on";
    // Not a beginning of the typed text, so it is taken as a new text and typed from its first
    // character.
    label->setText("xyz");
    stepFrames(1);
    EXPECT_EQ(typewriter->getText(), "xyz");
    EXPECT_EQ(label->text(), "x");
    stepFrames(5);
    typewriter->reset();
    stepFrames(1);
    EXPECT_EQ(label->text(), "x") << "reset types the label's text again";
}

TEST_F(TypewriterText, ScaledTypingStopsAtTimeScaleZeroUnscaledGoesOn) {
    Typewriter* scaled = make(false);
    Text* scaledLabel = label;
    Typewriter* unscaled = make(false);
    unscaled->unscaledTimeUpdate = true;
    Time::setTimeScale(0);
    scaled->setText("abcdef");
    unscaled->setText("abcdef");
    stepFrames(10);
    EXPECT_EQ(scaledLabel->text(), "");
    EXPECT_EQ(label->text(), "abcdef");
}

} // namespace
} // namespace hm::game
