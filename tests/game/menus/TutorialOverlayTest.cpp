/*
 * Builds small UI scenes, calls the tutorial components on them and reads the result after
 * simulated clicks and stepped frames. One fixture wires a TutorialManager to a fade, a hint box
 * and a portrait laid over an ordinary button; the other wires TalkingPortraits to two film
 * stripes. Fades, tweens and the pointing hand move on as time is stepped, so a test starts an
 * effect, steps, then looks. Sorting layers and the time scale are global state, and the code that
 * changes them also puts them back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/tutorials/CinemaStripes.h"
#include "game/menus/tutorials/TalkingPortraits.h"
#include "game/menus/tutorials/TutorialHandHandler.h"
#include "game/menus/tutorials/TutorialManager.h"
#include "game/menus/tutorials/TutorialStep.h"
#include "tests/engine/ui/UiFixture.h"

namespace hm::game {
namespace {

// Holds a clickable control under a fade that covers it, with a click counter on both, so a test
// can tell where a press landed. The sizes, positions and scales given in SetUp are the numbers
// that the expected values below are worked out from.
class TutorialOverlay : public test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The list runs from back to front, so the overlay's layer has to come after Default; the
        // other way round a lifted element would sort below the screen.
        Canvas::setSortingLayers({"Default", TutorialManager::kLiftedSortingLayer});
        // A control of the screen, then the overlay's full-screen fade above it.
        target = image("Target", nullptr, Vector2(100, 50), Vector2(200, 80));
        targetButton = target->gameObject()->addComponent<Button>();
        targetButton->onClick.addListener([this] { ++targetClicks; });
        RectTransform* overlayRect = rect("Overlay", nullptr, Vector2(0, 0), Vector2(1280, 720));
        fade = image("Fade", overlayRect, Vector2(0, 0), Vector2(1280, 720));
        fade->gameObject()->addComponent<Button>()->onClick.addListener([this] { ++fadeClicks; });
        hint = rect("Hint", overlayRect, Vector2(0, 0), Vector2(300, 100));
        hintBackground = rect("Background", hint, Vector2(0, 0), Vector2(300, 100));
        textHint = image("TextLabel", hint, Vector2(60, 0), Vector2(200, 80))->gameObject()->addComponent<Text>();
        robotFrame = rect("RobotFrame", hint, Vector2(-110, 0), Vector2(60, 60));
        robotImage = rect("Robot", robotFrame, Vector2(0, 0), Vector2(50, 50));
        robotImage->setLocalScale(Vector3(0.8f, 0.8f, 1));

        GameObject* go = GameObject::create("TutorialManager");
        // Inactive until the references are set, so that the component's activation code runs with
        // them in place and not inside addComponent with the fields unset.
        go->setActive(false);
        manager = go->addComponent<TutorialManager>();
        manager->BackgroundFade = fade;
        manager->TutorialHint = hint;
        manager->TutorialHintBackground = hintBackground;
        manager->TextHint = textHint;
        manager->RobotFrameRoot = robotFrame->gameObject();
        manager->RobotImage = robotImage->gameObject();
        go->setActive(true);
    }
    void TearDown() override {
        Canvas::setSortingLayers({"Default"});
        UiFixture::TearDown();
    }
    // Turns the target's canvas point into the screen point that click() takes. It repeats the
    // position from SetUp, so the two must change together.
    Vector2 targetCentre() const { return screen(Vector2(100, 50)); }

    Image* target = nullptr;
    Button* targetButton = nullptr;
    Image* fade = nullptr;
    RectTransform* hint = nullptr;
    RectTransform* hintBackground = nullptr;
    Text* textHint = nullptr;
    RectTransform* robotFrame = nullptr;
    RectTransform* robotImage = nullptr;
    TutorialManager* manager = nullptr;
    int targetClicks = 0;
    int fadeClicks = 0;
};

// Clicks one point before, during and after the lift. The counters for target and fade go from (0,
// 1) to (1, 1) to (1, 2), so a press reaching both or neither would show.
TEST_F(TutorialOverlay, ALiftedInteractableControlTakesThePressThatTheFadeTakesOtherwise) {
    click(targetCentre());
    EXPECT_EQ(targetClicks, 0) << "under the fade";
    EXPECT_EQ(fadeClicks, 1);

    manager->HighlightUIElement(target->gameObject(), true);
    stepFrames(1);
    click(targetCentre());
    EXPECT_EQ(targetClicks, 1) << "lifted above the fade";
    EXPECT_EQ(fadeClicks, 1);

    manager->RemoveUIElementFromHightlight(target->gameObject());
    stepFrames(1);
    click(targetCentre());
    EXPECT_EQ(targetClicks, 1) << "back under the fade";
    EXPECT_EQ(fadeClicks, 2);
}

// The second argument of HighlightUIElement separates looks from input: with false the element
// still gets a canvas on the overlay's layer, but its click counter stays at 0.
TEST_F(TutorialOverlay, ALiftedControlThatIsNotInteractableDrawsAboveTheFadeButTakesNoPress) {
    manager->HighlightUIElement(target->gameObject(), false);
    Canvas* lifted = target->gameObject()->getComponent<Canvas>();
    ASSERT_NE(lifted, nullptr);
    EXPECT_TRUE(lifted->overrideSorting);
    EXPECT_EQ(lifted->sortingLayerName, "IngameTutorial");
    EXPECT_GT(lifted->sortingKey(), canvas->sortingKey()) << "its layer draws above the screen's";
    stepFrames(1);
    click(targetCentre());
    EXPECT_EQ(targetClicks, 0);
}

// The list keeps duplicates and their order. From {element, other, element} one removal takes the
// first match and leaves {other, element}, yet it strips canvas and raycaster at once, so the
// second entry does not keep the element lifted.
TEST_F(TutorialOverlay, LiftingTwiceListsTwiceOneRemovalTakesOneEntryAndRemoveAllEmptiesTheList) {
    GameObject* element = target->gameObject();
    GameObject* other = image("Other", nullptr, Vector2(-200, 0), Vector2(50, 50))->gameObject();
    manager->HighlightUIElement(element, true);
    manager->HighlightUIElement(other, false);
    manager->HighlightUIElement(element, true);
    EXPECT_EQ(manager->highlightedElements(), (std::vector<GameObject*>{element, other, element}));

    manager->RemoveUIElementFromHightlight(element);
    EXPECT_EQ(manager->highlightedElements(), (std::vector<GameObject*>{other, element}));
    EXPECT_EQ(element->getComponent<Canvas>(), nullptr) << "its canvas went with the first removal";
    EXPECT_EQ(element->getComponent<GraphicRaycaster>(), nullptr);

    // The entry left for element has no canvas any more, so the clean-up must accept a listed
    // element that was already put back.
    manager->RemoveAllUIElementsFromHightlight();
    EXPECT_TRUE(manager->highlightedElements().empty());
    EXPECT_EQ(other->getComponent<Canvas>(), nullptr);

    // An element gone with its screen leaves nothing that blocks the clean-up.
    manager->HighlightUIElement(other, false);
    destroyImmediate(other);
    manager->RemoveAllUIElementsFromHightlight();
    EXPECT_TRUE(manager->highlightedElements().empty());
}

// The manager must tell a canvas it added from one that was there before: the first goes with the
// highlight, the second gets its sorting settings back. Comparing pointers catches a canvas that
// was deleted and added anew.
TEST_F(TutorialOverlay, PuttingBackAnElementWithItsOwnCanvasKeepsThatCanvas) {
    RectTransform* panel = rect("OwnCanvasPanel", nullptr, Vector2(0, -200), Vector2(100, 100));
    auto* own = panel->gameObject()->addComponent<Canvas>();
    own->setSortingOrder(3);
    manager->HighlightUIElement(panel->gameObject(), false);
    EXPECT_EQ(own->sortingLayerName, "IngameTutorial");
    manager->RemoveUIElementFromHightlight(panel->gameObject());
    ASSERT_EQ(panel->gameObject()->getComponent<Canvas>(), own);
    EXPECT_FALSE(own->overrideSorting);
    EXPECT_EQ(own->sortingLayerName, "Default");
    EXPECT_EQ(own->sortingOrder(), 3);
}

// Three presses reach the button, yet the transition and the next step's body run once.
// SetEndButton adds its listener beside the button's own, so the fixture's counter still gets to
// 3. The callbacks hold locals by reference, so no press may come after this test body has
// returned.
TEST_F(TutorialOverlay, AnEndButtonPressedTwiceRunsItsTransitionOnce) {
    int transitions = 0;
    int nextStepBodies = 0;
    TutorialStep next;
    next.AddOnExecuteAction([&] { ++nextStepBodies; });
    TutorialStep::SetEndButton(targetButton, [&] {
        ++transitions;
        next.Execute();
    });
    manager->HighlightUIElement(target->gameObject(), true);
    stepFrames(1);
    click(targetCentre());
    click(targetCentre());
    // Calls the listeners directly, past any hit test, so the run-once rule cannot rest on the
    // button being covered.
    targetButton->onClick.invoke();
    EXPECT_EQ(transitions, 1);
    EXPECT_EQ(nextStepBodies, 1);
    EXPECT_EQ(targetClicks, 3) << "the button's own listeners still run";

    TutorialStep replaced;
    int first = 0, second = 0;
    replaced.AddOnExecuteAction([&] { ++first; });
    replaced.AddOnExecuteAction([&] { ++second; });
    replaced.Execute();
    EXPECT_EQ(first, 0) << "a later body replaces the earlier one";
    EXPECT_EQ(second, 1);
}

// Frames are 0.02 s long here. After FadeBackgroundOutIn the steps add up to 0.02 + 1.9 = 1.92 s,
// just short of the 2 s way out, and 2.3 s more make 4.22 s, enough for the way back up to 0.7.
TEST_F(TutorialOverlay, FadeOutInDuringAFadeInRestartsFromTheValueReachedAndEndsAtTheMaximum) {
    manager->FadeBackgroundIn();
    stepSeconds(1.0f);
    const float reached = manager->currentFadeValue;
    ASSERT_GT(reached, 0.3f);
    ASSERT_LT(reached, 0.7f);
    manager->FadeBackgroundOutIn();
    stepFrames(1);
    // Together the two checks rule out a start from the full 0.7 as well as a jump to 0.
    EXPECT_LT(manager->currentFadeValue, reached) << "going down from where it was";
    EXPECT_GT(manager->currentFadeValue, reached - 0.1f);
    stepSeconds(1.9f);
    EXPECT_NEAR(manager->currentFadeValue, 0.0f, 0.03f) << "nearly out at the end of its 2 s";
    stepSeconds(2.3f);
    EXPECT_FLOAT_EQ(manager->currentFadeValue, 0.7f);
    EXPECT_FLOAT_EQ(fade->color().a, 0.7f);
    EXPECT_FLOAT_EQ(fade->color().r, 0.0f);
}

TEST_F(TutorialOverlay, AFadeInRisesEvenlyToFullAndADelayedFadeOutWaitsThenSinksAndSwitchesItsObjectOff) {
    auto* group = rect("Picture", nullptr, Vector2(0, 0), Vector2(200, 200))->gameObject()->addComponent<CanvasGroup>();
    GameObject* picture = group->gameObject();
    manager->startCoroutine(TutorialManager::FadeIn(Ref<GameObject>(picture), 1.0f));
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f) << "it starts from nothing";
    stepSeconds(0.5f);
    EXPECT_NEAR(group->alpha(), 0.5f, 0.05f);
    stepSeconds(0.6f);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(picture->activeSelf());

    // Two seconds of fading after one second of delay. Counted from here, 0.9 s is still delay,
    // 1.1 s has just begun to sink, 2.1 s is 1.1 s into the fade and so about 1 - 1.1 / 2 = 0.45,
    // and 3.2 s is past the end at 3 s.
    manager->startCoroutine(TutorialManager::DelayedFadeOut(Ref<GameObject>(picture), 2.0f, 1.0f));
    // A marker that the delay must leave alone and the fade must overwrite, since the sinking
    // starts from 1 and not from 0.4.
    group->setAlpha(0.4f);
    stepSeconds(0.9f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.4f) << "untouched during the delay";
    stepSeconds(0.2f);
    EXPECT_GT(group->alpha(), 0.9f) << "then from full";
    stepSeconds(1.0f);
    EXPECT_NEAR(group->alpha(), 0.5f, 0.06f);
    EXPECT_TRUE(picture->activeSelf());
    stepSeconds(1.1f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(picture->activeSelf()) << "faded out, it goes";

    // Objects without a group, or gone, end the routines quietly.
    GameObject* bare = GameObject::create("Bare");
    manager->startCoroutine(TutorialManager::FadeIn(Ref<GameObject>(bare), 1.0f));
    manager->startCoroutine(TutorialManager::DelayedFadeOut(Ref<GameObject>(), 1.0f, 0.0f));
    stepSeconds(0.2f);
    EXPECT_TRUE(bare->activeSelf());
}

// A call multiplies the current size, not the initial one: 300 x 100 becomes 600 x 200, then 1200
// x 400. Code that wants exactly twice the initial size must call SetInitialTutorialHintScale
// first.
TEST_F(TutorialOverlay, ScalingTheHintCompoundsAndTheInitialSizeComesBack) {
    manager->ScaleTutorialHint(Vector2(2, 2));
    manager->ScaleTutorialHint(Vector2(2, 2));
    EXPECT_EQ(hintBackground->sizeDelta(), Vector2(1200, 400));
    manager->SetInitialTutorialHintScale();
    EXPECT_EQ(hintBackground->sizeDelta(), Vector2(300, 100));
}

// Right is the mirror image of left: the text goes from x = 60 to -60, the robot frame from -110
// to 110, and the robot's x scale changes its sign but not its size.
TEST_F(TutorialOverlay, ThePortraitSideStaysUntilItIsSetAgain) {
    manager->SetPortraitSide(ETutorialHintPortraitSide::HINT_PORTRAIT_SIDE_RIGHT);
    EXPECT_EQ(manager->CurrentPortraitSide, ETutorialHintPortraitSide::HINT_PORTRAIT_SIDE_RIGHT);
    EXPECT_FLOAT_EQ(textHint->rectTransform()->anchoredPosition().x, -60.0f);
    EXPECT_FLOAT_EQ(robotFrame->anchoredPosition().x, 110.0f);
    EXPECT_FLOAT_EQ(robotImage->localScale().x, -0.8f);
    EXPECT_FLOAT_EQ(robotImage->localScale().y, 0.8f);
    // Later hints leave the side alone.
    manager->SetHintText("next");
    manager->SetTutorialHintRelativePosition(target->rectTransform(), Vector2(0, 1));
    EXPECT_FLOAT_EQ(robotFrame->anchoredPosition().x, 110.0f);
    manager->SetPortraitSide(ETutorialHintPortraitSide::HINT_PORTRAIT_SIDE_LEFT);
    EXPECT_FLOAT_EQ(textHint->rectTransform()->anchoredPosition().x, 60.0f);
    EXPECT_FLOAT_EQ(robotFrame->anchoredPosition().x, -110.0f);
    EXPECT_FLOAT_EQ(robotImage->localScale().x, 0.8f);

    // Without the portrait's parts nothing changes.
    manager->RobotImage = nullptr;
    manager->SetPortraitSide(ETutorialHintPortraitSide::HINT_PORTRAIT_SIDE_RIGHT);
    EXPECT_EQ(manager->CurrentPortraitSide, ETutorialHintPortraitSide::HINT_PORTRAIT_SIDE_LEFT);
    EXPECT_FLOAT_EQ(textHint->rectTransform()->anchoredPosition().x, 60.0f);
}

// Hint offsets count in sizes of the hint box, hand offsets in sizes of the target.
TEST_F(TutorialOverlay, HintAndHandOffsetsAreMeasuredInTheirOwnSizes) {
    struct Case {
        Vector2 targetSize;
    };
    // A wide and a tall target, so that swapped axes or the wrong box would show. The hint's -4.5
    // means 450 units down for both, while the hand's (0.1, -0.1) means 20 right and 8 down for
    // 200 x 80, but 4 right and 40 down for 40 x 400.
    for (const Case c : {Case{Vector2(200, 80)}, Case{Vector2(40, 400)}}) {
        SCOPED_TRACE(c.targetSize.y);
        target->rectTransform()->setSizeDelta(c.targetSize);
        manager->SetTutorialHintRelativePosition(target->rectTransform(), Vector2(0, -4.5f));
        const Vector3 centre = target->transform()->position();
        EXPECT_NEAR(hint->position().x, centre.x, 1e-3f);
        EXPECT_NEAR(hint->position().y, centre.y - 4.5f * 100.0f, 1e-3f) << "4.5 hint heights below, whatever the target";

        GameObject* handRoot = rect("HandRoot", nullptr, Vector2(0, 0), Vector2(10, 10))->gameObject();
        auto* hand = GameObject::create("Hand")->addComponent<TutorialHandHandler>();
        hand->handRoot = handRoot;
        const Vector3 p = hand->getTargetPosition(target->gameObject(), Vector2(0.1f, -0.1f));
        EXPECT_NEAR(p.x, centre.x + 0.1f * c.targetSize.x, 1e-3f);
        EXPECT_NEAR(p.y, centre.y - 0.1f * c.targetSize.y, 1e-3f);
    }
}

TEST_F(TutorialOverlay, TheHandLandsWhereTheHandCameraShowsTheElementsScreenSpot) {
    GameObject* root = rect("HandRoot", nullptr, Vector2(0, 0), Vector2(10, 10))->gameObject();
    GameObject* model = GameObject::create("Model");
    model->setActive(false);
    auto* hand = GameObject::create("Hand")->addComponent<TutorialHandHandler>();
    hand->handRoot = root;
    hand->handModel = model;
    hand->handOffset = Vector3(3, -2, 0);

    // The overlay UI has no camera: screen pixels carry over as they are.
    hand->setUIPosition(target->gameObject(), false);
    EXPECT_TRUE(model->activeSelf());
    EXPECT_TRUE(root->activeSelf());
    const Vector3 centre = target->transform()->position();
    EXPECT_NEAR(root->transform()->position().x, centre.x + 3, 1e-3f);
    EXPECT_NEAR(root->transform()->position().y, centre.y - 2, 1e-3f);
    hand->setUIPosition(target->gameObject(), true);
    EXPECT_FALSE(root->activeSelf()) << "placed but hidden";

    // A hand camera somewhere else: the same viewport spot, at the same depth in front of it.
    GameObject* camObject = GameObject::create("HandCamera");
    camObject->transform()->setPosition(Vector3(100, 200, -50));
    auto* handCam = camObject->addComponent<Camera>();
    hand->handCam = handCam;
    hand->handOffset = Vector3();
    const Vector3 p = hand->getTargetPosition(target->gameObject());
    // Runs the conversion backwards: seen through the hand camera, the point must fall on the same
    // fraction of the 1280 x 720 screen as the target. Depth is checked too, because a point
    // behind a camera can project to the same x and y.
    const Vector3 v = handCam->worldToViewportPoint(p);
    EXPECT_NEAR(v.x, centre.x / 1280.0f, 1e-3f);
    EXPECT_NEAR(v.y, centre.y / 720.0f, 1e-3f);
    EXPECT_GT(v.z, 0.0f) << "in front of the hand camera";
}

// A hand either follows a stored world point, applied again in its late update, or rests on a UI
// element. Going to an element must drop the stored point, or the next late update would pull the
// hand away.
TEST_F(TutorialOverlay, PointingAtAnElementStopsFollowingAWorldPoint) {
    GameObject* root = rect("HandRoot", nullptr, Vector2(0, 0), Vector2(10, 10))->gameObject();
    auto* hand = GameObject::create("Hand")->addComponent<TutorialHandHandler>();
    hand->handRoot = root;
    manager->TutorialHandHandler = hand;
    hand->setWorldPosition(Vector3(4, 0, 9));
    ASSERT_TRUE(hand->worldPosition().has_value());

    hand->setUIPosition(target->gameObject(), false);
    stepFrames(2);
    EXPECT_FALSE(hand->worldPosition().has_value());
    const Vector3 centre = target->transform()->position();
    EXPECT_NEAR(root->transform()->position().x, centre.x, 1e-3f) << "the late update no longer pulls it back";
    EXPECT_NEAR(root->transform()->position().y, centre.y, 1e-3f);

    // Shown on an element by a screen over a frozen game: it travels on real time.
    hand->setWorldPosition(Vector3(4, 0, 9));
    hand->gameObject()->setActive(false);
    Time::setTimeScale(0.0f);
    manager->ShowTutorialHandOn(target->gameObject(), Vector2(0.5f, 0));
    EXPECT_TRUE(hand->gameObject()->activeSelf());
    stepSeconds(0.5f);
    EXPECT_NEAR(root->transform()->position().x, centre.x + 100.0f, 1e-2f) << "half the target's width to the right";
    EXPECT_NEAR(root->transform()->position().y, centre.y, 1e-2f);
    // The time scale is global. The checks made since it went to 0 are EXPECTs, which carry on
    // after a failure, so the reset is reached; an ASSERT among them could skip it.
    Time::setTimeScale(1.0f);
    manager->HideTutorialHand();
    EXPECT_FALSE(hand->gameObject()->activeSelf());
}

// After 0.2 s the box must still be on its way, after 0.4 s it must have arrived. The offset (0,
// 1) is one hint height, so the goal lies 100 above the target.
TEST_F(TutorialOverlay, TheHintBoxTweensToItsPlaceInAThirdOfASecond) {
    manager->TweenTutorialHintRelativePosition(target->rectTransform(), Vector2(0, 1));
    const Vector3 goal = target->transform()->position() + Vector3(0, 100, 0);
    stepSeconds(0.2f);
    EXPECT_GT(std::fabs(hint->position().y - goal.y), 1.0f);
    stepSeconds(0.2f);
    EXPECT_NEAR(hint->position().y, goal.y, 1e-3f);
    EXPECT_NEAR(hint->position().x, goal.x, 1e-3f);
}

// ---- the film stripes ----

class FilmStripes : public test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        top = rect("Top", nullptr, Vector2(0, 300), Vector2(1280, 70))->gameObject()->addComponent<CanvasGroup>();
        bottom = rect("Bottom", nullptr, Vector2(0, -300), Vector2(1280, 70))->gameObject()->addComponent<CanvasGroup>();
        caption = image("Caption", bottom->transform(), Vector2(0, 0), Vector2(600, 60))->gameObject()->addComponent<Text>();
        GameObject* go = GameObject::create("TalkingPortraits");
        go->setActive(false);
        portraits = go->addComponent<TalkingPortraits>();
        portraits->TopStripe = top;
        portraits->BottomStripe = bottom;
        portraits->BottomFadeText = caption;
        go->setActive(true);
    }
    CanvasGroup* top = nullptr;
    CanvasGroup* bottom = nullptr;
    Text* caption = nullptr;
    TalkingPortraits* portraits = nullptr;
};

// Game time stands still from the first show to the last hide. HideTalkingHead with a delay merely
// schedules the fade, and a ShowTalkingHead that comes before the delay is over has to cancel it.
TEST_F(FilmStripes, FadesRunOnRealTimeAndAShowDuringAPendingHideKeepsThemVisible) {
    EXPECT_FLOAT_EQ(top->alpha(), 0.0f) << "hidden from the start";
    Time::setTimeScale(0.0f);
    portraits->ShowTalkingHead();
    portraits->SetText("Drag the stick");
    EXPECT_EQ(caption->text(), "Drag the stick");
    stepSeconds(0.6f);
    EXPECT_FLOAT_EQ(top->alpha(), 1.0f) << "in while the game stands still";
    EXPECT_FLOAT_EQ(bottom->alpha(), 1.0f);

    portraits->HideTalkingHead(1.0f);
    stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(bottom->alpha(), 1.0f) << "still waiting";
    portraits->ShowTalkingHead();
    // Long enough to reveal a hide left running: half a second of its delay remained, and a fade
    // is over within about 0.6 s.
    stepSeconds(2.0f);
    EXPECT_FLOAT_EQ(bottom->alpha(), 1.0f) << "the show cancelled the hide";
    EXPECT_TRUE(bottom->gameObject()->activeSelf());

    portraits->HideTalkingHead(0.0f);
    stepFrames(2);
    EXPECT_LT(bottom->alpha(), 1.0f) << "a hide without delay fades at once";
    stepSeconds(0.6f);
    EXPECT_FLOAT_EQ(bottom->alpha(), 0.0f);
    EXPECT_FALSE(bottom->gameObject()->activeSelf()) << "switched off once faded";
    EXPECT_FALSE(top->gameObject()->activeSelf());
    Time::setTimeScale(1.0f);
}

// The stripes are 90 high and move at 90 units a second. Closed, they rest at half their height,
// -45 for the top one and 45 for the bottom one. Half a second of opening brings the top one to
// about 0, and a quarter second of closing takes it 22.5 down again without a jump to either end.
TEST_F(FilmStripes, CinemaStripesReachTheirEndsExactlyAndTurnBackMidWay) {
    RectTransform* t = rect("CinemaTop", nullptr, Vector2(0, 0), Vector2(100, 90));
    RectTransform* b = rect("CinemaBottom", nullptr, Vector2(0, 0), Vector2(100, 90));
    auto* stripes = GameObject::create("Cinema")->addComponent<CinemaStripes>();
    stripes->TopStripe = t;
    stripes->BottonStripe = b;
    stripes->Close();
    Time::setTimeScale(0.0f);
    stepSeconds(1.5f);
    EXPECT_FLOAT_EQ(stripes->animation, 1.0f);
    EXPECT_FLOAT_EQ(t->anchoredPosition().y, -45.0f);
    EXPECT_FLOAT_EQ(b->anchoredPosition().y, 45.0f);
    stripes->Open();
    stepSeconds(0.5f);
    const float halfWay = t->anchoredPosition().y;
    EXPECT_NEAR(halfWay, 0.0f, 2.0f);
    stripes->Close();
    stepSeconds(0.25f);
    EXPECT_NEAR(t->anchoredPosition().y, halfWay - 22.5f, 2.0f) << "back at the same speed";
    stepSeconds(1.0f);
    EXPECT_FLOAT_EQ(t->anchoredPosition().y, -45.0f);
    Time::setTimeScale(1.0f);
}

} // namespace
} // namespace hm::game
