// The in-mission heads-up pieces the coordinator and the combat code drive: health bars, the line
// over an actor, floating damage numbers, the pause toggle and the crystal counter.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/presentation/CrystalsGameplayHandler.h"
#include "game/presentation/FloatingTextDisplayer.h"
#include "game/presentation/HealthBar.h"
#include "game/presentation/IngameTextHandler.h"
#include "game/presentation/PauseScreenHandler.h"
#include "tests/game/core/FlowTestSupport.h"
#include "tests/game/presentation/TestHealthBar.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

// Builds one heads-up element per test, drives it through its public calls and steps time to see
// what it shows. The health bar tests rest on one timeline: a change moves the fill and the number
// over 0.2 s, while the trail waits 0.5 s and then takes 0.2 s itself, so everything is at rest
// after 0.7 s. A positive change is damage and a negative one heals. Game state and the time scale
// are shared by the whole process, so the fixture resets the first before a test and the second
// after it.
class HudElements : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        test::flow::resetProcessState();
    }
    void TearDown() override {
        // The scale outlives the test's objects, and the pause test ends with it at 0.2, which
        // would slow down whatever runs next.
        Time::setTimeScale(1);
        EngineFixture::TearDown();
    }

    static HealthBar* makeBar(float maxHealth) { return test::makeTestHealthBar(maxHealth); }
    static float width(const Image* image) { return test::barWidth(image); }
};

TEST_F(HudElements, AHealthBarClampsItsChangesAndTellsItsListeners) {
    HealthBar* bar = makeBar(100);
    std::vector<std::pair<float, float>> heard;
    bar->onHealthChange.add([&](float delta, float fraction) { heard.emplace_back(delta, fraction); });

    struct Step {
        float delta;
        float health;
    };
    // Starting from 100: 30 off leaves 70, 10 healed gives 80, 500 off stops at 0, and 1000 healed
    // stops at 100.
    for (const Step& s : {Step{30, 70}, Step{-10, 80}, Step{500, 0}, Step{-1000, 100}}) {
        bar->ChangeHealth(s.delta);
        EXPECT_FLOAT_EQ(bar->actualHealth, s.health) << "delta " << s.delta;
        ASSERT_FALSE(heard.empty());
        // Listeners get the change as it was asked for, not the clamped part: the third step
        // reports 500 although only 80 was left. The fraction beside it is the clamped result.
        EXPECT_FLOAT_EQ(heard.back().first, s.delta);
        EXPECT_FLOAT_EQ(heard.back().second, s.health / 100.0f);
        // Longer than the 0.7 s a change needs, so each step starts from a bar at rest.
        stepSeconds(0.8f);
        EXPECT_FLOAT_EQ(bar->fillAmount(), s.health / 100.0f);
        EXPECT_FLOAT_EQ(bar->decreasedAmount(), s.health / 100.0f);
        EXPECT_NEAR(width(bar->fillImage.get()), s.health, 1e-3f) << "the fill is sized by width";
    }
    EXPECT_EQ(heard.size(), 4u);
}

TEST_F(HudElements, AHealthBarShowsTheCeilingOfTheScaledHealthAndNeverANegativeNumber) {
    HealthBar* bar = makeBar(10);
    struct Case {
        float multiplier;
        float value;
        const char* shown;
    };
    // Value times multiplier, rounded up, and never below 0: 0.31 x 10 is 3.1 and shows 4, while
    // 0.05 x 10 shows 1, so a bar with a little health left does not read 0. 0.1 x 10 must show 1:
    // the float product rounds to exactly 1, whereas in double precision it would land just above
    // and be rounded up to 2.
    for (const Case& c : {Case{1, 4.2f, "5"}, Case{10, 0.31f, "4"}, Case{1, -3, "0"}, Case{10, 0, "0"},
                          Case{10, 0.05f, "1"}, Case{10, 0.1f, "1"}, Case{10, 6.75f, "68"}}) {
        bar->displayedHealthValueMultiplier = c.multiplier;
        bar->UpdateHealthText(c.value);
        EXPECT_EQ(bar->healthText->text(), c.shown) << c.value << " x " << c.multiplier;
    }
}

TEST_F(HudElements, AHealthBarRefusesAMaximumThatIsNotPositive) {
    HealthBar* bar = makeBar(50);
    bar->SetActualHealth(20);
    // NaN needs a test of its own in such a check, since every ordered comparison with it is
    // false. After each refusal the old maximum stays, and 20 of 50 still gives 0.4.
    for (float bad : {0.0f, -5.0f, NAN, INFINITY}) {
        bar->SetMaxHealth(bad);
        EXPECT_FLOAT_EQ(bar->maxHealth, 50) << bad;
        EXPECT_FLOAT_EQ(bar->fillFraction(), 0.4f);
    }
    EXPECT_TRUE(log->containsError("HealthBar.SetMaxHealth"));
    bar->SetMaxHealth(10);
    // The health may lie above the maximum here: the fill stops at 1, but the number still shows
    // all of it, 20 x 10.
    bar->SetActualHealth(20);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f) << "a fill never grows past its full width";
    EXPECT_EQ(bar->healthText->text(), "200");
}

TEST_F(HudElements, AHitOfAThirdOfTheBarShowsItsNumberAndFillAndTheTrailFollowsHalfASecondLater) {
    HealthBar* bar = makeBar(10);
    bar->ChangeHealth(3.25f);
    EXPECT_EQ(bar->healthText->text(), "100") << "the number animates from what it showed";
    // Just past the 0.2 s of the fill and the number. 10 - 3.25 leaves 6.75, and 67.5 is rounded
    // up to 68.
    stepSeconds(0.26f);
    EXPECT_EQ(bar->healthText->text(), "68");
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.675f);
    EXPECT_FLOAT_EQ(bar->decreasedAmount(), 1.0f) << "the trail still shows the size of the hit";
    // 0.46 s after the hit, still inside the trail's delay. The next step, to 0.56 s, crosses its
    // end.
    stepSeconds(0.2f);
    EXPECT_FLOAT_EQ(bar->decreasedAmount(), 1.0f);
    stepSeconds(0.1f);
    EXPECT_LT(bar->decreasedAmount(), 1.0f) << "half a second after the hit the trail moves";
    stepSeconds(0.25f);
    EXPECT_FLOAT_EQ(bar->decreasedAmount(), 0.675f);
    EXPECT_NEAR(width(bar->decreasedHealthImage.get()), 67.5f, 1e-3f);
}

TEST_F(HudElements, TwoHitsInQuickSuccessionTrailToEachValueHalfASecondAfterEach) {
    HealthBar* bar = makeBar(10);
    bar->ChangeHealth(2);  // 0.8
    stepSeconds(0.1f);
    const float midway = bar->fillAmount();
    EXPECT_LT(midway, 1.0f);
    EXPECT_GT(midway, 0.8f);
    stepSeconds(0.2f);
    bar->ChangeHealth(2);  // 0.6, 0.3 s after the first
    stepSeconds(0.26f);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.6f);
    // 0.56 s after the first hit: its trail has started toward 0.8, the second's waits.
    EXPECT_LT(bar->decreasedAmount(), 1.0f);
    EXPECT_GE(bar->decreasedAmount(), 0.8f);
    // Now 0.76 s after the first hit and 0.46 s after the second. The first trail ended at 0.7 s
    // and the second starts at 0.8 s, so the trail rests on 0.8 only in this short gap.
    stepSeconds(0.2f);
    EXPECT_FLOAT_EQ(bar->decreasedAmount(), 0.8f) << "the first trail ends on the first value";
    stepSeconds(0.3f);
    EXPECT_FLOAT_EQ(bar->decreasedAmount(), 0.6f) << "the second takes over once its delay is over";
}

// An actor (and its bar) can go while the bar's animations run or wait out the trail's delay:
// they end quietly with it and never touch the bar again.
TEST_F(HudElements, ABarDestroyedWhileItsAnimationsRunOrWaitLeavesThemEndedUntouched) {
    HealthBar* bar = makeBar(10);
    bar->ChangeHealth(2);
    stepFrames(2);
    bar->ChangeHealth(3);  // fill and number running, both trails still waiting
    // These handles belong to the second hit, the latest one. Holding them here lets the test ask
    // about the animations once the bar itself is gone.
    const tween::TweenPtr fill = bar->lastFillTween();
    const tween::TweenPtr trail = bar->lastDecreaseTween();
    const tween::TweenPtr number = bar->lastTextTween();
    destroyImmediate(bar->gameObject());
    // Runs past the end of the trail's delay, so a trail still waiting would have started by now.
    stepSeconds(1.0f);
    for (const tween::TweenPtr& t : {fill, trail, number}) {
        ASSERT_TRUE(t);
        EXPECT_FALSE(t->IsActive());
    }
}

TEST_F(HudElements, SetActualHealthStopsRunningAnimationsAndShowsTheValueAtOnce) {
    HealthBar* bar = makeBar(100);
    bar->ChangeHealth(50);
    stepFrames(2);
    // The hit's fill is running and its trail is waiting, so both kinds of animation have to be
    // stopped.
    bar->SetActualHealth(90);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.9f);
    EXPECT_FLOAT_EQ(bar->decreasedAmount(), 0.9f);
    EXPECT_EQ(bar->healthText->text(), "900");
    // Long enough for the old trail to have waited, run and ended at 0.5, had it survived.
    stepSeconds(1.0f);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.9f) << "the stopped animations do not come back";
    EXPECT_FLOAT_EQ(bar->decreasedAmount(), 0.9f);
    EXPECT_EQ(bar->healthText->text(), "900");
}

TEST_F(HudElements, AFloatingTextHoldsUntilItFloatsThenFadesAndGoesBackToItsPool) {
    GameObject* go = GameObject::create("FloatingText");
    auto* text = go->addComponent<FloatingTextDisplayer>();
    text->label = GameObject::create("Label", go->transform())->addComponent<Text>();
    // With false as the last argument the text appears and stays put until StartFloating is
    // called; with true it floats at once.
    text->ShowText({1, 2, 3}, "15", Color(1, 0, 0, 1), false);
    EXPECT_EQ(text->label->text(), "15");
    // Well beyond the 0.75 s of a float, so the text would be gone by now if it had started by
    // itself.
    stepSeconds(2.0f);
    EXPECT_TRUE(go->activeSelf()) << "held without the floating animation";
    EXPECT_NEAR(go->transform()->position().y, 2.0f, 1e-4f);
    text->StartFloating();
    stepSeconds(FloatingTextDisplayer::kFloatDuration * 0.5f);
    EXPECT_GT(go->transform()->position().y, 2.0f);
    EXPECT_LT(text->color().a, 1.0f);
    // The extra 0.1 s makes sure that the last frame of the float has passed.
    stepSeconds(FloatingTextDisplayer::kFloatDuration * 0.5f + 0.1f);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(HudElements, AtHalfItsRiseAFloatingTextIsOneUnitUpAtCosineAlpha) {
    GameObject* go = GameObject::create("FloatingText");
    auto* text = go->addComponent<FloatingTextDisplayer>();
    text->label = GameObject::create("Label", go->transform())->addComponent<Text>();
    text->ShowText({0, 1, 0}, "+5", Color(1, 1, 0, 1), true);
    // Half of the 0.75 s linear rise.
    stepSeconds(FloatingTextDisplayer::kFloatDuration * 0.5f);
    // The whole rise is 2 units, so half of it goes from 1 to 2. 0.375 s is not a whole number of
    // frames, hence the tolerance.
    EXPECT_NEAR(go->transform()->position().y, 2.0f, 0.03f);
    // The alpha follows the cosine over a quarter turn: halfway is 45 degrees, about 0.71, where a
    // linear fade would give 0.5.
    EXPECT_NEAR(text->color().a, std::cos(3.14159265f / 4), 0.03f);
    EXPECT_FLOAT_EQ(text->label->color().r, 1.0f);
}

TEST_F(HudElements, ThePauseToggleIsRefusedWhileTimeIsSlowedAndPaused) {
    GameObject* go = GameObject::create("Pause");
    auto* pause = go->addComponent<PauseScreenHandler>();
    Time::setTimeScale(0.5f);
    pause->togglePause();
    EXPECT_FALSE(pause->isPaused()) << "a slowed game is not paused";
    Time::setTimeScale(1);
    pause->togglePause();
    EXPECT_TRUE(pause->isPaused());
    // Without a coordinator nothing else changes, and unpausing is always allowed.
    Time::setTimeScale(0.2f);
    // The time scale is checked only on the way into a pause, so a slowed game cannot trap the
    // player in one.
    pause->togglePause();
    EXPECT_FALSE(pause->isPaused());
}

TEST_F(HudElements, CollectedCrystalsAreGrantedOnceEachAndAnEmptyPickUpIsNot) {
    GameData* gd = test::flow::coreServices();
    ASSERT_NE(gd, nullptr);
    // Later checks compare against this amount, so they do not depend on what the player starts
    // with.
    const int before = gd->getCrystals();
    auto* crystals = GameObject::create("Crystals")->addComponent<CrystalsGameplayHandler>();
    stepFrames(1);
    // The arguments are the place, the amount and the index of the crystal.
    crystals->tweenCrystals(Vector3::zero(), 2, 1);
    crystals->tweenCrystals(Vector3::zero(), 3, 3);
    crystals->tweenCrystals(Vector3::zero(), 0, 0);  // an empty pick-up is recorded, not granted
    crystals->tweenCrystals(Vector3::zero(), 5, 4);  // no such crystal
    // Indices 0 to 3 are accepted. 4 and -1 are refused with their amounts, so the count comes to
    // 2 + 3 = 5 and not 15.
    crystals->tweenCrystals(Vector3::zero(), 5, -1);
    EXPECT_TRUE(log->containsError("no crystal 4"));
    EXPECT_EQ(crystals->getCrystalsCount(), 5);
    EXPECT_EQ(crystals->shownAmount(), 5) << "without a flying crystal the count shows at once";
    // Collecting only counts. This call books the count into the player's crystals, marks the
    // crystals as collected for the session's level, and returns the amount granted.
    EXPECT_EQ(crystals->AddCrystalsIfCollected(), 5);
    EXPECT_EQ(gd->getCrystals(), before + 5);
    EXPECT_TRUE(gd->isCrystalsCollected(gd->getSessionLevel(), 1));
    EXPECT_TRUE(gd->isCrystalsCollected(gd->getSessionLevel(), 3));
    // Crystal 0 was picked up with an amount of 0, so it is not marked and can still be collected
    // later.
    EXPECT_FALSE(gd->isCrystalsCollected(gd->getSessionLevel(), 0));
    EXPECT_EQ(crystals->AddCrystalsIfCollected(), 0) << "a second booking grants nothing";
    EXPECT_EQ(gd->getCrystals(), before + 5);
}

} // namespace
} // namespace hm::game
