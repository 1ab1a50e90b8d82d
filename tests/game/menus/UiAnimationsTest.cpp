// The menu's small animations: pulses, wipes, pop-ins, floating texts, skewed images, random idles
// and the selection ring.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/VertexHelper.h"
#include "game/menus/animations/AlphaAnimator.h"
#include "game/menus/animations/ImageMaskAnimationHandler.h"
#include "game/menus/animations/RandomAnimInAnimator.h"
#include "game/menus/animations/ScaleAnimOnEnable.h"
#include "game/menus/animations/SelectionCircle.h"
#include "game/menus/animations/SkewedImage.h"
#include "game/menus/animations/SoftEnable.h"
#include "game/menus/animations/SpawnParticleHandler.h"
#include "game/menus/animations/TextFloatFade.h"
#include "tests/engine/ui/UiFixture.h"

namespace hm::game {
namespace {

class UiAnimations : public test::UiFixture {
protected:
    void TearDown() override {
        // Tests here stop the game's time; resetting it in TearDown works even when an ASSERT ends
        // a test early.
        Time::setTimeScale(1);
        UiFixture::TearDown();
    }
};

TEST_F(UiAnimations, APulseSwingsBetweenItsTwoAlphasTwiceASecondUntilFadedAway) {
    RectTransform* r = rect("Glow", nullptr, Vector2::zero(), Vector2(100, 100));
    auto* group = r->gameObject()->addComponent<CanvasGroup>();
    auto* pulse = r->gameObject()->addComponent<AlphaAnimator>();
    stepFrames(1);
    float lo = 1, hi = 0;
    int peaks = 0;
    float last = group->alpha();
    bool rising = true;
    for (int i = 0; i < 50; ++i) {  // one second
        stepFrames(1);
        const float a = group->alpha();
        lo = std::min(lo, a);
        hi = std::max(hi, a);
        // A peak is counted at the first falling sample after a rise, so one swing counts once
        // however many frames it falls. Fifty frames cover a second, which holds two full swings.
        if (a < last && rising) ++peaks;
        rising = a > last;
        last = a;
    }
    EXPECT_NEAR(lo, 0.1f, 0.005f);
    EXPECT_NEAR(hi, 0.2f, 0.005f);
    EXPECT_EQ(peaks, 2) << "two pulses a second";

    // The names refer to the fading away, not to the picture: FadeIn takes Fade to 0 and hides the
    // group, FadeOut brings it back to 1. FadeOut also sets TimeArgument to 0, so the pulse begins
    // afresh.
    pulse->FadeIn(0.5f);
    stepSeconds(0.6f);
    EXPECT_FLOAT_EQ(pulse->Fade, 0);
    stepSeconds(2);
    EXPECT_FLOAT_EQ(group->alpha(), 0) << "faded away it stays hidden";
    pulse->FadeOut(0.5f);
    EXPECT_FLOAT_EQ(pulse->TimeArgument, 0);
    stepSeconds(0.6f);
    EXPECT_FLOAT_EQ(pulse->Fade, 1);
    hi = 0;
    // Thirty frames are 0.6 s, more than one half-second swing, so the top value must turn up
    // among them.
    for (int i = 0; i < 30; ++i) {
        stepFrames(1);
        hi = std::max(hi, group->alpha());
    }
    EXPECT_NEAR(hi, 0.2f, 0.005f);
}

TEST_F(UiAnimations, AMaskWipeOutEndsOneStepBelowZeroAndSwitchesOffTheFrameAfter) {
    Image* image = UiFixture::image("Wipe", nullptr, Vector2::zero(), Vector2(100, 100));
    image->setType(Image::Type::Filled);
    auto* wipe = image->gameObject()->addComponent<ImageMaskAnimationHandler>();
    wipe->MaskImage = image;
    stepFrames(1);
    wipe->FadeMaskOut();
    EXPECT_EQ(image->fillOrigin(), 0);
    int frames = 0;
    // The fill drops by fadeSpeed per frame and is not clamped, so it ends between -fadeSpeed and
    // 0. Whether the 40th step lands on 0 or slightly to one side depends on float rounding, hence
    // 40 or 41 frames. The limit of 100 keeps a wipe that never moves from looping for ever.
    while (wipe->fill >= 0 && frames < 100) {
        stepFrames(1);
        ++frames;
    }
    EXPECT_GE(frames, 40);
    EXPECT_LE(frames, 41);
    EXPECT_LT(wipe->fill, 0);
    EXPECT_GT(wipe->fill, -wipe->fadeSpeed - 1e-4f);
    EXPECT_TRUE(image->gameObject()->activeSelf()) << "still shown in the frame the fill went below 0";
    stepFrames(1);
    EXPECT_FALSE(image->gameObject()->activeSelf());
    EXPECT_FALSE(wipe->FadeOut);

    image->gameObject()->setActive(true);
    wipe->FadeMaskIn();
    EXPECT_EQ(image->fillOrigin(), 1);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0);
    stepFrames(45);
    EXPECT_FALSE(wipe->FadeIn);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1);
    EXPECT_TRUE(image->gameObject()->activeSelf());
}

TEST_F(UiAnimations, APopInStartsLargeAndSettlesAtOneAlsoWhilePaused) {
    RectTransform* r = rect("Popup", nullptr, Vector2::zero(), Vector2(100, 100));
    r->gameObject()->setActive(false);
    // Added while the object is off, so that switching it on with time already stopped is what
    // starts the animation.
    r->gameObject()->addComponent<ScaleAnimOnEnable>();
    Time::setTimeScale(0);
    r->gameObject()->setActive(true);
    // Read before a frame is stepped: the large size must be set on enabling, or the popup would
    // flash at its normal size.
    EXPECT_FLOAT_EQ(r->localScale().x, 1.5f);
    stepSeconds(0.1f);
    EXPECT_LT(r->localScale().x, 1.5f);
    stepSeconds(0.3f);
    EXPECT_NEAR(r->localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(r->localScale().z, 1.0f, 1e-4f);
}

TEST_F(UiAnimations, AFloatingTextRisesFiveUnitsInTwoSecondsAndFadesOnlyAtTheEnd) {
    RectTransform* r = rect("Reward", nullptr, Vector2(10, 20), Vector2(100, 40));
    auto* label = r->gameObject()->addComponent<Text>();
    label->setColor(Color(1, 0.8f, 0.2f, 1));
    auto* floater = r->gameObject()->addComponent<TextFloatFade>();
    floater->text = label;
    const Vector3 start = r->localPosition();
    floater->Animate();
    // After 1 s of 2 the height has a wide range, 1 to 4 of the 5 units, which leaves the easing
    // free. Fading starts at 0.7 x 2 = 1.4 s, so the text is opaque at 1.0 s, partly faded at 1.8
    // s and gone at 2.1 s.
    stepSeconds(1.0f);
    EXPECT_GT(r->localPosition().y, start.y + 1);
    EXPECT_LT(r->localPosition().y, start.y + 4);
    EXPECT_FLOAT_EQ(label->color().a, 1) << "fully opaque up to seven tenths of the way";
    stepSeconds(0.8f);
    EXPECT_GT(label->color().a, 0);
    EXPECT_LT(label->color().a, 1);
    EXPECT_FLOAT_EQ(label->color().r, 1);
    EXPECT_TRUE(r->gameObject()->activeSelf());
    stepSeconds(0.3f);
    EXPECT_FALSE(r->gameObject()->activeSelf());
    EXPECT_NEAR(r->localPosition().y, start.y + 5, 1e-3f);
    EXPECT_NEAR(r->localPosition().x, start.x, 1e-4f);
    EXPECT_FLOAT_EQ(label->color().a, 0);
}

TEST_F(UiAnimations, ASkewedImageSlidesItsTopAndRaisesItsRightSide) {
    struct Case {
        float skewX, skewY;
        Vector2 topRightShift, bottomLeftShift;
    };
    // The tangent of 45 degrees is 1, so skewX moves the top edge by the height of the box, 50,
    // and skewY raises the right edge by its width, 100. A negative angle turns the direction
    // round.
    const Case cases[] = {
        {45, 0, {50, 0}, {0, 0}},
        {0, 45, {0, 100}, {0, 0}},
        {-45, 45, {-50, 100}, {0, 0}},
    };
    for (const Case& c : cases) {
        RectTransform* r = rect("Tab", nullptr, Vector2::zero(), Vector2(100, 50));
        auto* image = r->gameObject()->addComponent<SkewedImage>();
        image->skewX = c.skewX;
        image->skewY = c.skewY;
        VertexHelper plain, skewed;
        // The qualified call skips the override and gives the unskewed mesh of the same image, to
        // compare with vertex by vertex.
        image->Image::onPopulateMesh(plain);
        image->onPopulateMesh(skewed);
        ASSERT_EQ(plain.currentVertCount(), skewed.currentVertCount());
        ASSERT_GT(plain.currentVertCount(), 0);
        for (int i = 0; i < plain.currentVertCount(); ++i) {
            UIVertex before, after;
            plain.populateUIVertex(before, i);
            skewed.populateUIVertex(after, i);
            // Shares of the way from bottom to top and from left to right, 0 to 1, for a box
            // centred on its pivot: y = -25 gives 0 and y = 25 gives 1. The shift must grow in
            // proportion, so vertices between the corners are covered too.
            const float ty = (before.position.y + 25) / 50, tx = (before.position.x + 50) / 100;
            EXPECT_NEAR(after.position.x - before.position.x, c.topRightShift.x * ty, 1e-3f) << c.skewX << " " << i;
            EXPECT_NEAR(after.position.y - before.position.y, c.topRightShift.y * tx, 1e-3f) << c.skewY << " " << i;
        }
        r->gameObject()->setActive(false);
    }
}

TEST_F(UiAnimations, ARandomAnimatorWaitsThreeToTenSecondsUnlessToldOtherwise) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        // A fixed seed makes each draw repeatable, and a failure prints the seed that caused it.
        Random::initState(static_cast<int>(seed));
        GameObject* go = GameObject::create("Figure");
        go->setActive(false);
        auto* idle = go->addComponent<RandomAnimInAnimator>();
        idle->randomAnimList = {"idle_a", "idle_b"};
        go->setActive(true);
        EXPECT_GE(idle->currentTime, 3.0f) << seed;
        EXPECT_LE(idle->currentTime, 10.0f) << seed;
        go->setActive(false);
    }
    GameObject* go = GameObject::create("Figure");
    go->setActive(false);
    auto* idle = go->addComponent<RandomAnimInAnimator>();
    // Set before activation, because that is when the first waiting time is chosen; here 1.5 takes
    // the place of the random draw.
    idle->startAnimTime = 1.5f;
    go->setActive(true);
    EXPECT_FLOAT_EQ(idle->currentTime, 1.5f);
    stepSeconds(1.0f);
    EXPECT_NEAR(idle->currentTime, 0.5f, 1e-3f);
    // Runs 0.1 s past the 0.5 s that were left. A new wait of at least 3 s may have lost that 0.1
    // s already, hence the bound of 2.9.
    stepSeconds(0.6f);
    EXPECT_GE(idle->currentTime, 2.9f) << "the next change is scheduled afresh";

    go->setActive(false);
    // With this flag, activation does not choose a new time, although startAnimTime is still 1.5,
    // and the countdown stands still.
    idle->liveEventScene = true;
    idle->currentTime = 4;
    go->setActive(true);
    stepSeconds(1);
    EXPECT_FLOAT_EQ(idle->currentTime, 4) << "a live-event figure keeps its one state";
}

TEST_F(UiAnimations, TheFirstSelectionShowsTheRingAtOnceAndLaterOnesAnimate) {
    Image* ring = UiFixture::image("Ring", nullptr, Vector2::zero(), Vector2(80, 80));
    ring->setColor(Color(1, 1, 1, 0));
    GameObject* go = ring->gameObject();
    go->setActive(false);
    auto* circle = go->addComponent<SelectionCircle>();
    // The ring starts switched off and transparent. The first Select must write the final alpha
    // and scale within the call and leave no tween behind.
    circle->Select();
    EXPECT_TRUE(go->activeSelf());
    EXPECT_TRUE(circle->isSelected);
    EXPECT_FLOAT_EQ(ring->color().a, 1);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1);
    EXPECT_FALSE(tween::Tweens::isTweening(go->transform()));

    circle->Deselect();
    stepSeconds(0.2f);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_LT(ring->color().a, 1);
    stepSeconds(0.3f);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_FLOAT_EQ(ring->color().a, 0);
    EXPECT_NEAR(go->transform()->localScale().x, 0.85f, 1e-4f);
    circle->Deselect();  // not selected: nothing
    EXPECT_FALSE(go->activeSelf());

    // From the second time on, the ring starts where Deselect left it, at scale 0.85 and alpha 0,
    // and grows from there.
    circle->Select();
    EXPECT_TRUE(go->activeSelf());
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 0.85f);
    EXPECT_FLOAT_EQ(ring->color().a, 0);
    stepSeconds(0.2f);
    EXPECT_GT(go->transform()->localScale().x, 0.85f);
    EXPECT_GT(ring->color().a, 0);
    stepSeconds(1.0f);
    EXPECT_NEAR(go->transform()->localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(ring->color().a, 1.0f, 1e-4f);
}

TEST_F(UiAnimations, ASoftEnabledDecorationFollowsItsPanelsTransparency) {
    RectTransform* panel = rect("Panel", nullptr, Vector2::zero(), Vector2(300, 300));
    auto* panelGroup = panel->gameObject()->addComponent<CanvasGroup>();
    panelGroup->setAlpha(0.4f);
    RectTransform* deco = rect("Deco", panel, Vector2::zero(), Vector2(30, 30));
    auto* group = deco->gameObject()->addComponent<CanvasGroup>();
    deco->gameObject()->setActive(false);
    auto* soft = deco->gameObject()->addComponent<SoftEnable>();
    soft->ReferenceCanvasGroup = panelGroup;
    // Enabling sets the decoration to 0 until it has read the panel's alpha, and disabling sets it
    // to 0 again, so it does not flash at an old value when it is next shown.
    deco->gameObject()->setActive(true);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    stepFrames(2);
    EXPECT_FLOAT_EQ(group->alpha(), 0.4f);
    deco->gameObject()->setActive(false);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
}

TEST_F(UiAnimations, ASpawnedParticleLeavesItsOwnerAndComesBackWhenTheOwnerGoes) {
    GameObject* owner = GameObject::create("Chest");
    owner->transform()->setPosition(Vector3(5, 0, 0));
    GameObject* wrapper = GameObject::create("Sparkles", owner->transform());
    wrapper->transform()->setLocalPosition(Vector3(0, 1, 0));
    wrapper->setActive(false);
    owner->setActive(false);
    auto* spawner = owner->addComponent<SpawnParticleHandler>();
    spawner->ParticleWrapper = wrapper;
    // Activation comes after the wrapper is assigned, because the spawner notes the wrapper's
    // parent at that moment.
    owner->setActive(true);
    EXPECT_EQ(spawner->particleParent.get(), owner->transform());
    owner->transform()->setPosition(Vector3(10, 0, 0));
    spawner->PlaySpawnParticle();
    EXPECT_EQ(wrapper->transform()->parent(), nullptr);
    EXPECT_TRUE(wrapper->activeSelf());
    // The sum of the wrapper's world position at activation, (5, 1, 0), and the owner's present
    // position, (10, 0, 0).
    EXPECT_EQ(wrapper->transform()->position(), Vector3(15, 1, 0));
    // Changed on purpose, so that the return to the owner has a scale to put back to 1.
    wrapper->transform()->setLocalScale(Vector3(2, 2, 2));
    owner->setActive(false);
    EXPECT_EQ(wrapper->transform()->parent(), owner->transform());
    // The world position from the time of activation, although the owner has since moved to x =
    // 10.
    EXPECT_EQ(wrapper->transform()->position(), Vector3(5, 1, 0));
    EXPECT_EQ(wrapper->transform()->localScale(), Vector3(1, 1, 1));
}

} // namespace
} // namespace hm::game
