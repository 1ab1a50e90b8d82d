/*
 * Drives an ammo handler through burns, reloads, pick-ups and interruptions in stepped game time,
 * checking its counts, bar, text and animator flag against each other. The fixture wires the
 * handler to a small hand-built bar, a health handler and an animator; a test then calls
 * Initialization with a weapon row and burns segments. The usual path from there is that the last
 * burst ends, a pause passes, a reload starts and segments go in one at a time. segments() is what
 * is loaded, while for limited ammunition GetTotalAmmoSegments() also includes the reserve.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/combat/AmmoHandler.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "tests/game/combat/HealthTestSupport.h"

namespace hm::game::test {
namespace {

// The hero's magazine with its bar: a 500 wide bar with a 10 wide divider, a fill and a count.
class Ammo : public MissionFixture {
protected:
    void SetUp() override {
        MissionFixture::SetUp();
        health = makeActor<HealthHandler>("HeroBody", 100, HealthType::TYPE_FRIENDLY);
        health->useGenericDeath = false;
        GameObject* go = health->gameObject();
        RectTransform* root = RectTransform::create("AmmoBarRoot");
        bar = RectTransform::create("AmmoBar", root);
        // With five segments each takes 100 of the 500 units, or 0.2 of the fill, and the 10 wide
        // divider covers 0.02 of it.
        bar->setSizeDelta({500, 20});
        RectTransform* fillRect = RectTransform::create("Fill", bar);
        fill = fillRect->gameObject()->addComponent<Image>();
        fill->setType(Image::Type::Filled);
        fill->setColor(Color(1, 0.8f, 0.2f, 1));
        RectTransform* dividerRect = RectTransform::create("Divider", bar);
        dividerRect->setSizeDelta({10, 20});
        divider = dividerRect->gameObject()->addComponent<Image>();
        count = RectTransform::create("Count", root)->gameObject()->addComponent<Text>();
        animator = go->addComponent<Animator>();
        // The hero's own controller, which has the "isReloading" parameter.
        animator->setController("Animators/Hero");
        // All references are set before the fixture steps its first frame, so the handler is fully
        // wired when it first runs.
        ammo = go->addComponent<AmmoHandler>();
        ammo->ammoBarRectTransform = bar;
        ammo->segmentsFillImage = fill;
        ammo->dividerImage = divider.get();
        ammo->ammoText = count;
        ammo->healthHandler = health;
        ammo->playerAnimator = animator;
        ammo->reloadBlinkColor = Color::white();
        endClip = std::make_shared<AnimationClip>("EndReload");
        // The handler ends the animator's reload state this long before the last segment is in, so
        // the length enters the expected times below.
        endClip->setLength(0.5f);
        // Stored under the weapon's id, which has to be the one that row() uses.
        ammo->endReloadAnimation[WeaponIds::ASSAULT_RIFLE] = endClip;
        stepFrames(1);
    }

    // n = 5, b = 1, 0.4 s per segment, 1 s pauses; limited ammunition unless said otherwise.
    static WeaponSpecs row(int stock = 20, bool unlimited = false) {
        WeaponSpecs w;
        w.id = WeaponIds::ASSAULT_RIFLE;
        w.maxSegmentsAtATime = 5;
        w.fireBurstTime = 1.0f;
        w.perSegmentReloadTime = 0.4f;
        w.timeToStartReloading = 1.0f;
        w.timeToStartReloadingOnEmptyMag = 1.0f;
        // The stock includes the full magazine: 20 means 5 loaded and 15 in reserve.
        w.initialAmmo = stock;
        w.unlimitedAmmo = unlimited;
        return w;
    }

    // The step of 0.2 s is shorter than both the burst and the pause, so no reload starts between
    // two burns. On return the last burst still has about 0.8 s to run.
    void burnAll(int n) {
        for (int i = 0; i < n; ++i) {
            ammo->BurnOneSegment();
            stepSeconds(0.2f);
        }
    }

    // One frame at a time until `done` holds (false when `seconds` of game time pass first).
    bool stepUntil(const std::function<bool()>& done, float seconds) {
        // The condition is tested after each frame and not before the first, so even one that
        // already holds costs a frame.
        const float end = Time::time() + seconds;
        while (Time::time() < end) {
            stepFrames(1);
            if (done()) return true;
        }
        return false;
    }

    bool reloadingFlag() const { return animator->getBool("isReloading"); }

    HealthHandler* health = nullptr;
    RectTransform* bar = nullptr;
    Image* fill = nullptr;
    // A Ref, unlike a raw pointer, can be asked whether the object still exists after the handler
    // has removed it.
    Ref<Image> divider;
    Text* count = nullptr;
    Animator* animator = nullptr;
    AmmoHandler* ammo = nullptr;
    std::shared_ptr<AnimationClip> endClip;
};

TEST_F(Ammo, AFreshGunHasAFullMagazineTheStockAndADividerOnEveryInnerBoundary) {
    ammo->Initialization(row(20));
    EXPECT_EQ(ammo->segments(), 5);
    EXPECT_EQ(ammo->GetTotalAmmoSegments(), 20);
    EXPECT_EQ(ammo->GetInitialAmmo(), 20);
    EXPECT_FALSE(ammo->IsMagEmpty());
    EXPECT_EQ(count->text(), "20") << "limited ammunition shows the total";
    EXPECT_EQ(ammo->dividerCount(), 4);
    int copies = 0;
    std::vector<float> xs;
    for (int i = 0; i < bar->childCount(); ++i) {
        Transform* child = bar->getChild(i);
        // Collects the dividers alone: children of the bar that have an image and are not the
        // fill.
        if (auto* r = dynamic_cast<RectTransform*>(child); r && child->gameObject()->getComponent<Image>() &&
                                                        child->gameObject()->name() != "Fill") {
            xs.push_back(r->anchoredPosition().x);
            if (child->gameObject()->name() == "DividerCopy") ++copies;
        }
    }
    // Five segments have four inner boundaries; the authored divider serves one of them and copies
    // serve the other three.
    EXPECT_EQ(copies, 3);
    // Sorted because the order of the children need not follow their position along the bar.
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (std::vector<float>{100, 200, 300, 400}));
}

TEST_F(Ammo, OneSegmentPerMagazineDrawsNoDivider) {
    WeaponSpecs w = row(20);
    w.maxSegmentsAtATime = 1;
    ammo->Initialization(w);
    EXPECT_EQ(ammo->dividerCount(), 0);
    stepFrames(1);
    EXPECT_FALSE(divider) << "the authored divider is removed";
}

TEST_F(Ammo, TheMagazineReadsEmptyOnlyWhenTheLastBurstIsOver) {
    ammo->Initialization(row(20));
    burnAll(4);
    ammo->BurnOneSegment();
    EXPECT_EQ(ammo->segments(), 0);
    EXPECT_FALSE(ammo->IsMagEmpty()) << "the last burst still runs";
    // The burst lasts 1 s. The two steps stop at about 0.9 s and 1.1 s, either side of its end.
    stepSeconds(0.9f);
    EXPECT_FALSE(ammo->IsMagEmpty());
    stepSeconds(0.2f);
    EXPECT_TRUE(ammo->IsMagEmpty());
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.0f);
}

TEST_F(Ammo, AnEmptiedMagazineReloadsFiveSegmentsInTwoSecondsAndTheAnimatorStopsHalfASecondEarly) {
    ammo->Initialization(row(20));
    burnAll(5);  // the last burst ends 1 s after its burn
    // Wait for the pause after the burst's end, then for the reload to begin.
    ASSERT_TRUE(stepUntil([&] { return ammo->IsReloading(); }, 5.0f));
    const float start = Time::time();
    EXPECT_TRUE(reloadingFlag());
    ASSERT_TRUE(stepUntil([&] { return !reloadingFlag(); }, 5.0f));
    // Five segments at 0.4 s take 2 s, and the end clip of 0.5 s is taken off that.
    EXPECT_NEAR(Time::time() - start, 1.5f, 0.05f);
    EXPECT_TRUE(ammo->IsReloading()) << "the segments are still going in";
    ASSERT_TRUE(stepUntil([&] { return !ammo->IsReloading(); }, 5.0f));
    EXPECT_NEAR(Time::time() - start, 2.0f, 0.05f);
    EXPECT_EQ(ammo->segments(), 5);
    EXPECT_FALSE(ammo->IsMagEmpty());
    // Five of the 20 were burnt. The reload only moves segments from the reserve into the
    // magazine, so the total stays at 15.
    EXPECT_EQ(ammo->GetTotalAmmoSegments(), 15);
    EXPECT_NEAR(fill->fillAmount(), 1.0f, 1e-4f);
}

TEST_F(Ammo, ALimitedReserveLoadsOnlyWhatIsLeft) {
    ammo->Initialization(row(7));
    burnAll(4);  // 1 loaded, total 3: a reserve of 2
    ASSERT_TRUE(stepUntil([&] { return ammo->IsReloading(); }, 5.0f));
    const float start = Time::time();
    ASSERT_TRUE(stepUntil([&] { return !ammo->IsReloading(); }, 5.0f));
    // Two segments at 0.4 s each; together with the one still loaded that makes 3 of a possible 5.
    EXPECT_NEAR(Time::time() - start, 0.8f, 0.05f);
    EXPECT_EQ(ammo->segments(), 3);
    EXPECT_EQ(ammo->GetTotalAmmoSegments(), 3);
    // Well past the 1 s pause, so a further reload would have begun by now although the magazine
    // is not full.
    stepSeconds(3.0f);
    EXPECT_FALSE(ammo->IsReloading()) << "no reserve left: no further reload";
}

TEST_F(Ammo, ABurstDuringAReloadKeepsWhatIsInAndSpendsOneOfIt) {
    ammo->Initialization(row(20));
    burnAll(5);
    ASSERT_TRUE(stepUntil([&] { return ammo->IsReloading(); }, 5.0f));
    // Segments go in at 0.4 s and 0.8 s; the third would be due at 1.2 s.
    stepSeconds(0.9f);  // two segments in
    ASSERT_EQ(ammo->segments(), 2);
    ammo->BurnOneSegment();
    // No frame is stepped after the burn: the call itself ends the reload and clears the animator
    // flag.
    EXPECT_FALSE(ammo->IsReloading());
    EXPECT_FALSE(reloadingFlag());
    EXPECT_EQ(ammo->segments(), 1);
    // This reaches about 1.4 s after the reload began, past the time of the third segment, but is
    // too short for the burst and the pause to lead to a new reload.
    stepSeconds(0.5f);
    EXPECT_EQ(ammo->segments(), 1) << "the broken-off reload adds nothing more";
}

// A trigger held on an empty magazine keeps asking for bursts (the fire button and the autopilot
// repeat force fire): those asks spend nothing and must not break off the reload, or the gun
// never fires again while the trigger is held.
TEST_F(Ammo, BurstsAskedOfAnEmptyMagazineLeaveItsReloadGoing) {
    ammo->Initialization(row(20));
    burnAll(5);
    ASSERT_TRUE(stepUntil([&] { return ammo->IsReloading(); }, 5.0f));
    const float start = Time::time();
    // A burst asked for every tenth of a second while nothing is in yet.
    while (ammo->segments() == 0 && Time::time() - start < 1.0f) {
        ammo->BurnOneSegment();
        EXPECT_TRUE(ammo->IsReloading()) << "at " << Time::time() - start << " s";
        stepSeconds(0.1f);
    }
    ASSERT_EQ(ammo->segments(), 1) << "the first segment goes in on time";
    // The time is sampled in steps of 0.1 s, which is why the tolerance is wider than in the other
    // timing checks.
    EXPECT_NEAR(Time::time() - start, 0.4f, 0.12f);
    EXPECT_EQ(ammo->GetTotalAmmoSegments(), 15) << "the empty asks spent nothing";
    ASSERT_TRUE(stepUntil([&] { return !ammo->IsReloading(); }, 5.0f));
    EXPECT_EQ(ammo->segments(), 5);
    EXPECT_FALSE(ammo->IsMagEmpty());
}

TEST_F(Ammo, TheAnimatorsReloadStateLastsAtLeastATenthOfASecond) {
    // The one segment burnt below reloads in 0.4 s. Taking off a 5 s clip would give a negative
    // time, so the lower bound of 0.1 s applies.
    endClip->setLength(5.0f);
    ammo->Initialization(row(20));
    burnAll(1);
    ASSERT_TRUE(stepUntil([&] { return ammo->IsReloading(); }, 5.0f));
    const float start = Time::time();
    ASSERT_TRUE(stepUntil([&] { return !reloadingFlag(); }, 5.0f));
    EXPECT_NEAR(Time::time() - start, 0.1f, 0.03f);
}

TEST_F(Ammo, TheFillSnapsOrSlidesToTheNewLevel) {
    for (bool immediate : {true, false}) {
        WeaponSpecs w = row(20);
        w.immediateSegmentBurn = immediate;
        // Initializing again refills the magazine and the bar, so the second pass also starts from
        // a full one.
        ammo->Initialization(w);
        ammo->BurnOneSegment();
        stepSeconds(0.15f);  // past the tenth of the burst
        if (immediate) {
            // One of five segments is gone, so the new level is 4 / 5.
            EXPECT_NEAR(fill->fillAmount(), 0.8f, 1e-4f);
        } else {
            EXPECT_GT(fill->fillAmount(), 0.8f + 0.01f);
        }
        stepSeconds(0.8f);
        // Sliding stops at the divider's edge (10 of 500) until the burst is over.
        if (!immediate) {
            // About 0.95 s into the burst the slide rests at 0.8 + 10 / 500 = 0.82; the step below
            // passes the end of the burst and drops the rest.
            EXPECT_NEAR(fill->fillAmount(), 0.82f, 0.02f);
        }
        stepSeconds(0.2f);
        EXPECT_NEAR(fill->fillAmount(), 0.8f, 1e-4f) << immediate;
    }
}

TEST_F(Ammo, UnlimitedAmmunitionCountsTheLoadedSegmentsAndAPickUpShowsTheTotalUntilTheNextBurn) {
    ammo->Initialization(row(0, true));
    EXPECT_EQ(count->text(), "5");
    ammo->BurnOneSegment();
    stepSeconds(0.2f);
    EXPECT_EQ(count->text(), "4");
    // The stock was 0, so the total is now 3 although 4 segments are loaded.
    ammo->GiveAmmo(3);
    EXPECT_EQ(count->text(), "3");
    ammo->BurnOneSegment();
    stepSeconds(0.2f);
    // The same text now has another meaning: it is the loaded count again, 4 - 1, as the next
    // check confirms.
    EXPECT_EQ(count->text(), "3");
    EXPECT_EQ(ammo->segments(), 3);
}

TEST_F(Ammo, BurningWithNothingLoadedSpendsNothingAndTheCountsNeverGoNegative) {
    ammo->Initialization(row(5));
    // No frame passes between the burns. The first five use up the stock and the other seven find
    // nothing loaded.
    for (int i = 0; i < 12; ++i) ammo->BurnOneSegment();
    EXPECT_EQ(ammo->segments(), 0);
    EXPECT_EQ(ammo->GetTotalAmmoSegments(), 0);
    stepSeconds(1.2f);
    EXPECT_TRUE(ammo->IsMagEmpty());
    EXPECT_TRUE(ammo->WasLackOfAmmoOccurred());
    // A negative amount takes ammunition away, and the total stops at 0.
    ammo->GiveAmmo(-10);
    EXPECT_EQ(ammo->GetTotalAmmoSegments(), 0);
}

TEST_F(Ammo, TheConsoleAddsAWholeNumberOrRefillsToTheStartingStock) {
    ammo->Initialization(row(20));
    burnAll(3);
    // 20 - 3 leaves 17, and adding 4 gives 21, so the starting stock is not an upper limit.
    ConsoleCommandManager::CallConsoleCommand("addammo 4");
    EXPECT_EQ(ammo->GetTotalAmmoSegments(), 21);
    // An argument that is not a number sets the total to the starting stock, here even downwards
    // from 21 to 20.
    ConsoleCommandManager::CallConsoleCommand("addammo lots");
    EXPECT_EQ(ammo->GetTotalAmmoSegments(), 20);
    // A signed number is accepted too and lowers the total.
    ConsoleCommandManager::CallConsoleCommand("addammo -5");
    EXPECT_EQ(ammo->GetTotalAmmoSegments(), 15);
}

TEST_F(Ammo, HidingTheBarBreaksOffAReloadAndAShownBarWaitsAFullPause) {
    ammo->Initialization(row(20));
    burnAll(2);
    ASSERT_TRUE(stepUntil([&] { return ammo->IsReloading(); }, 5.0f));
    ammo->ShowBar(false);
    EXPECT_FALSE(ammo->IsReloading());
    EXPECT_FALSE(ammo->GetRootObject()->activeSelf());
    EXPECT_FALSE(ammo->enabled());
    // Read after the bar was hidden, so segments that went in before the break do not matter.
    const int loaded = ammo->segments();
    // Long enough for the 1 s pause and at least one more segment, had the handler kept working.
    stepSeconds(2.0f);
    EXPECT_EQ(ammo->segments(), loaded) << "no reload while the bar is hidden";
    ammo->ShowBar(true);
    // Just short of the 1 s pause. If the time spent hidden counted, the reload would already be
    // running.
    stepSeconds(0.9f);
    EXPECT_FALSE(ammo->IsReloading()) << "the pause counts from when the bar came back";
    ASSERT_TRUE(stepUntil([&] { return ammo->IsReloading(); }, 1.0f));
}

TEST_F(Ammo, TheHerosDeathFinishesTheBurnAndBreaksOffTheReload) {
    ammo->Initialization(row(20));
    burnAll(5);
    ASSERT_TRUE(stepUntil([&] { return ammo->IsReloading(); }, 5.0f));
    // 1000 damage against 100 health kills at once.
    health->getHit(Vector3::zero(), 1000, DamageType::TYPE_DEFAULT, nullptr);
    stepFrames(1);
    EXPECT_FALSE(ammo->IsReloading());
    const int loaded = ammo->segments();
    // Three seconds would cover both the pause and a full reload of five segments, so an unchanged
    // count shows that none is started after death.
    stepSeconds(3.0f);
    EXPECT_EQ(ammo->segments(), loaded);
}

} // namespace
} // namespace hm::game::test
