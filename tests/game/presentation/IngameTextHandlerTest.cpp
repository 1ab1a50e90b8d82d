/*
 * Checks three kinds of on-screen text: a typed message box, a full-screen count-down and a box
 * that slides in from the left. Each test builds its small scene in code, wires the handler's
 * fields, then steps frames or seconds and reads the resulting text, size, position or alpha. The
 * message box tests share a scene from their fixture, while the other two build their own. Tests
 * that stop the clock set the time scale back to 1 before they step game time again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "game/presentation/FullScreenCountDownHandler.h"
#include "game/presentation/IngameTextHandler.h"
#include "game/presentation/TextBoxHandler.h"
#include "tests/support/SoundServiceFixture.h"

namespace hm::game {
namespace {

class MessageBox : public test::SoundServiceFixture {
protected:
    void SetUp() override {
        SoundServiceFixture::SetUp();
        GameObject* hero = GameObject::create("Hero");
        // The object stays inactive until both fields are set, because the handler picks up its
        // label when it is activated. Activating first would start it with no label or background.
        hero->setActive(false);
        base = RectTransform::create("Base", nullptr);
        base->setSizeDelta(Vector2(0, 56));
        label = GameObject::create("Label", base)->addComponent<Text>();
        box = hero->addComponent<IngameTextHandler>();
        box->targetText = label;
        box->textBase = base;
        hero->setActive(true);
    }

    // Frames until the message is fully typed (at most `limit`).
    void typeOut(int limit = 200) {
        // Ends as soon as the handler reports ready. The limit keeps a message that never finishes
        // from looping forever, and the expectation after the call then fails instead.
        for (int i = 0; i < limit && !box->isReady(); ++i) stepFrames(1);
    }

    RectTransform* base = nullptr;
    Text* label = nullptr;
    IngameTextHandler* box = nullptr;
};

TEST_F(MessageBox, AMessageIsTypedInAndHiddenAfterSevenSecondsOfGameTime) {
    box->showText("Reach the beacon");
    EXPECT_TRUE(base->gameObject()->activeSelf());
    // One letter is typed per frame, so two frames give "Re".
    stepFrames(2);
    EXPECT_EQ(label->text(), "Re") << "typed in, not shown whole";
    typeOut();
    EXPECT_EQ(label->text(), "Reach the beacon");
    // 6.0 s is short of the default seven and the further 1.1 s passes it, whether the time runs
    // from the call or from the last letter.
    stepSeconds(6.0f);
    EXPECT_TRUE(box->isShowing());
    stepSeconds(1.1f);
    EXPECT_FALSE(box->isShowing());
    EXPECT_EQ(label->text(), "");
    EXPECT_FLOAT_EQ(base->sizeDelta().x, 0);
}

TEST_F(MessageBox, TheSameTextAndTimeRestartNothingAnotherTimeTypesItAgain) {
    box->showText("Out of ammo", 2.0f);
    typeOut();
    stepSeconds(1.5f);
    // The repeat comes 1.5 s into a 2 s display. The 0.6 s below ends the first timer at about 2.1
    // s, while a restarted one would still have over a second left.
    box->showText("Out of ammo", 2.0f);
    stepFrames(1);
    EXPECT_EQ(label->text(), "Out of ammo") << "not typed again";
    stepSeconds(0.6f);
    EXPECT_FALSE(box->isShowing()) << "the first timer holds";

    box->showText("Out of ammo", 2.0f);
    typeOut();
    box->showText("Out of ammo", 3.0f);
    stepFrames(1);
    EXPECT_EQ(label->text(), "O") << "another time types the message again";
    // 2.5 s is past the old time of two seconds and short of the new three, so a box still showing
    // proves that the new time is in force.
    stepSeconds(2.5f);
    EXPECT_TRUE(box->isShowing()) << "and its time starts again";
}

TEST_F(MessageBox, ZeroTimeKeepsTheMessageAndAPausedGameHoldsIt) {
    box->showText("Hold the area", 0.0f);
    // Twenty seconds is far beyond the default of seven, so zero means no end rather than the
    // default.
    stepSeconds(20);
    EXPECT_TRUE(box->isShowing());
    box->showText("Hurry", 1.0f);
    Time::setTimeScale(0);
    stepSeconds(5);
    EXPECT_TRUE(box->isShowing()) << "game time stands still";
    Time::setTimeScale(1);
    stepSeconds(1.1f);
    EXPECT_FALSE(box->isShowing());
}

TEST_F(MessageBox, TheBackgroundIsTenWiderThanTheTextAndZeroWhenEmpty) {
    box->showText("Wide enough");
    typeOut();
    stepFrames(1);
    EXPECT_NEAR(base->sizeDelta().x, label->preferredWidth() + 10.0f, 1e-3f);
    // Rules out a pass with an unmeasured label: a preferred width of 0 would also satisfy the
    // check above with 0 + 10.
    EXPECT_GT(base->sizeDelta().x, 10.0f);
    EXPECT_FLOAT_EQ(base->sizeDelta().y, 56);
    box->hideText();
    EXPECT_FLOAT_EQ(base->sizeDelta().x, 0);
    EXPECT_FALSE(base->gameObject()->activeSelf());
}

TEST_F(MessageBox, SetTextWithoutTypewriterShowsAtOnceAndKeepsTheDisplayTime) {
    box->showText("First", 2.0f);
    stepSeconds(1.0f);
    box->setText("Second line", false);
    stepFrames(1);
    EXPECT_EQ(label->text(), "Second line");
    // About 2.1 s have passed since the first message, beyond its 2 s. Had the new text brought
    // the default seven seconds, the box would still show.
    stepSeconds(1.1f);
    EXPECT_FALSE(box->isShowing()) << "the time of the first message still counts";
}

TEST_F(MessageBox, TheSoundPlaysAlsoForARepeatedMessage) {
    const size_t before = playedSounds();
    box->showText("Objective done", 3.0f, SoundIds::SOUND_OBJECTIVE_COMPLETED);
    box->showText("Objective done", 3.0f, SoundIds::SOUND_OBJECTIVE_COMPLETED);
    EXPECT_EQ(playedSounds() - before, 2u);
}

TEST_F(MessageBox, ALabelWithTextWhenCreatedIsShownAsAMessage) {
    GameObject* other = GameObject::create("Other");
    other->setActive(false);
    auto* otherLabel = GameObject::create("L", other->transform())->addComponent<Text>();
    otherLabel->setText("Welcome");
    auto* otherBox = other->addComponent<IngameTextHandler>();
    otherBox->targetText = otherLabel;
    // Activation is the moment at which the label's existing text becomes the current message,
    // with the default display time.
    other->setActive(true);
    EXPECT_EQ(otherBox->currentText(), "Welcome");
    EXPECT_FLOAT_EQ(otherBox->currentDisplayTime(), 7.0f);
}

} // namespace
} // namespace hm::game

namespace hm::game {
namespace {

class ScreenTexts : public test::EngineFixture {};

TEST_F(ScreenTexts, ACountDownShowsBigSettlesAndFadesOut) {
    RectTransform* root = RectTransform::create("Count", nullptr);
    auto* group = root->gameObject()->addComponent<CanvasGroup>();
    auto* number = GameObject::create("N", root)->addComponent<Text>();
    auto* outline = GameObject::create("O", root)->addComponent<Text>();
    auto* count = root->gameObject()->addComponent<FullScreenCountDownHandler>();
    count->CanvasGroupForAlphaAndScaleChange = group;
    count->TextElement = number;
    count->TextElementOutline = outline;
    count->AnimateCounter("3");
    EXPECT_EQ(number->text(), "3");
    EXPECT_EQ(outline->text(), "3");
    stepFrames(1);
    EXPECT_GT(root->localScale().x, 1.5f) << "starts at twice its size";
    // About half a second in, the number has settled at normal size and full alpha; by 1.1 s it
    // has faded out.
    stepSeconds(0.5f);
    EXPECT_NEAR(root->localScale().x, 1.0f, 0.02f);
    EXPECT_NEAR(group->alpha(), 1.0f, 0.05f);
    stepSeconds(0.6f);
    EXPECT_NEAR(group->alpha(), 0.0f, 1e-3f);
}

TEST_F(ScreenTexts, ATextBoxWaitsOutsideTheLeftEdgeSlidesInAndOutAgain) {
    GameObject* holder = GameObject::create("Holder");
    RectTransform* box = RectTransform::create("Box", holder->transform());
    box->setSizeDelta(Vector2(300, 100));
    box->setAnchoredPosition(Vector2(0, 40));
    auto* text = GameObject::create("T", box)->addComponent<Text>();
    auto* handler = holder->addComponent<TextBoxHandler>();
    handler->textBoxObj = box->gameObject();
    handler->textBoxText = text;
    // The first frame parks the box one width to the left, 0 - 300 = -300, keeps its height of 40
    // and switches it off.
    stepFrames(1);
    EXPECT_FLOAT_EQ(box->anchoredPosition().x, -300);
    EXPECT_FLOAT_EQ(box->anchoredPosition().y, 40);
    EXPECT_FALSE(box->gameObject()->activeSelf());
    handler->showText("LOADING");
    // With game time stopped, the box can reach x = 0 only if the slide runs on real time.
    Time::setTimeScale(0);
    stepSeconds(0.9f);
    Time::setTimeScale(1);
    EXPECT_TRUE(box->gameObject()->activeSelf());
    EXPECT_NEAR(box->anchoredPosition().x, 0, 1e-3f);
    EXPECT_FALSE(text->text().empty());
    handler->dismissText();
    stepSeconds(0.4f);
    EXPECT_NEAR(box->anchoredPosition().x, -300, 1e-3f);
}

} // namespace
} // namespace hm::game
