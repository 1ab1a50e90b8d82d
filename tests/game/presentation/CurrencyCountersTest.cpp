// The mission's currency counters: where they wait, when they slide in and away, how they count.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/CoinsSources.h"
#include "game/core/GameData.h"
#include "game/presentation/CoinsGameplayDisplayer.h"
#include "game/presentation/CrystalsGameplayHandler.h"
#include "game/presentation/GemsGameplayHandler.h"
#include "tests/game/core/FlowTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

// Drives the gems, crystals and coins counters through GameData and their own calls, steps time,
// and checks position, text and colour. SetUp makes the services afresh, and makeCounter builds a
// plate around the handler under test. A test then changes a balance or signals the handler, and
// steps long enough for the slide, count or shake to finish. The coins displayer has different
// fields, so its test builds its own plate. Step lengths are part of what is tested: they bracket
// the delays the counters must keep.
class CurrencyCounters : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // State is reset before the services are made, because the tests expect exact totals such
        // as "30" and a leftover balance would shift them.
        test::flow::resetProcessState();
        gd = test::flow::coreServices();
        ASSERT_NE(gd, nullptr);
    }

    // A 56-high counter plate hanging from the top edge, with its number and an "Icon" child.
    template <class T>
    T* makeCounter(const char* name) {
        RectTransform* rect = RectTransform::create(name);
        rect->setAnchors(Vector2(0.5f, 1), Vector2(0.5f, 1));
        rect->setSizeDelta(Vector2(170, 56));
        // The plate stays inactive until the handler has its counter and countText, so it starts
        // up with both set. The frame stepped at the end runs before a test reads any position or
        // text.
        rect->gameObject()->setActive(false);
        auto* image = rect->gameObject()->addComponent<Image>();
        RectTransform::create("Icon", rect);
        auto* handler = rect->gameObject()->addComponent<T>();
        handler->counter = image;
        handler->countText = RectTransform::create("Amount", rect)->gameObject()->addComponent<Text>();
        rect->gameObject()->setActive(true);
        stepFrames(1);
        return handler;
    }
    static float y(const CurrencyGameplayHandler* h) { return h->getCounterRect()->anchoredPosition().y; }

    GameData* gd = nullptr;
};

TEST_F(CurrencyCounters, ACounterWaitsAboveTheEdgeAndSlidesInAndAway) {
    auto* gems = makeCounter<GemsGameplayHandler>("Gems");
    // 0.55 x 56 puts the waiting plate 30.8 units above its anchor on the top edge; the shown
    // place, -0.5 x 56, is 28 units below it.
    EXPECT_FLOAT_EQ(y(gems), 0.55f * 56) << "out of sight above the top edge";
    gems->ShowCurrencyCounter();
    stepSeconds(0.6f);
    EXPECT_FLOAT_EQ(y(gems), -0.5f * 56);
    gems->HideCounter();
    stepSeconds(0.6f);
    EXPECT_FLOAT_EQ(y(gems), 0.55f * 56);
}

TEST_F(CurrencyCounters, SpendingGemsShowsTheNewTotalThenCountsDownFromTheOldNumberInASecond) {
    // The gems are added before the counter exists, so the first text checks that it starts from
    // the current balance rather than from zero.
    gd->addGems(30, "Test", false);
    auto* gems = makeCounter<GemsGameplayHandler>("Gems");
    EXPECT_EQ(gems->countText->text(), "30");
    gd->spendGems(10);
    EXPECT_EQ(gems->countText->text(), "20") << "the new total at once";
    stepFrames(2);
    // Strictly above 20, so the count must still be running after two frames; a counter that
    // simply stayed on the new total would fail here.
    EXPECT_GT(gems->shownAmount(), 20) << "then the count from the old number";
    EXPECT_LE(gems->shownAmount(), 30);
    stepSeconds(1.0f);
    EXPECT_EQ(gems->countText->text(), "20");
    EXPECT_EQ(gems->currentDisplayedCurrencyAmount, 20);

    // A rise shows at once; a fall after it counts down from the risen number, never up.
    gd->addGems(50, "Test", false);
    EXPECT_EQ(gems->countText->text(), "70");
    gd->spendGems(5);
    stepFrames(2);
    // If the count still started from the earlier 20, it would climb towards 65 and be below it
    // here. Starting from the risen 70 keeps it between 65 and 70.
    EXPECT_GE(gems->shownAmount(), 65);
    EXPECT_LE(gems->shownAmount(), 70);
    stepSeconds(1.0f);
    EXPECT_EQ(gems->countText->text(), "65");
}

TEST_F(CurrencyCounters, TwoLackOfCurrencySignalsInQuickSuccessionGiveOneShake) {
    auto* gems = makeCounter<GemsGameplayHandler>("Gems");
    Transform* number = gems->countText->transform();
    number->setPosition(Vector3(10, 20, 0));
    gems->ShowLackOfCurrency();
    EXPECT_EQ(gems->countText->color(), Color(1, 0, 0, 1)) << "red at once";
    stepSeconds(0.3f);
    // The count of running tweens is taken in mid-shake and compared after the second signal, so a
    // second shake stacked on the first would show as a higher number.
    const int running = tween::Tweens::tweensByTarget(number).size();
    EXPECT_GT(running, 0);
    gems->ShowLackOfCurrency();
    EXPECT_EQ(static_cast<int>(tween::Tweens::tweensByTarget(number).size()), running) << "not restarted";
    stepSeconds(1.2f);
    EXPECT_FALSE(tween::Tweens::isTweening(number));
    EXPECT_NEAR(number->position().x, 10, 1e-3f);
    EXPECT_NEAR(number->position().y, 20, 1e-3f);
    EXPECT_EQ(gems->countText->color(), Color(1, 1, 1, 1)) << "back to white";
    // Moved meanwhile, the next signal shakes again from the recorded place.
    number->setPosition(Vector3(99, 99, 0));
    gems->ShowLackOfCurrency();
    // No frame is stepped after the signal, so the jump from 99 back to the recorded 10 must
    // happen inside the call itself. Without it, repeated shakes would let the number drift.
    EXPECT_NEAR(number->position().x, 10, 1e-3f);
    EXPECT_TRUE(tween::Tweens::isTweening(number));
}

TEST_F(CurrencyCounters, CoinsPickedUpEverySecondKeepTheCounterShownUntilOneAndAHalfSecondsAfterTheLast) {
    RectTransform* rect = RectTransform::create("Coins");
    rect->setAnchors(Vector2(0.5f, 1), Vector2(0.5f, 1));
    rect->setPivot(Vector2(0.5f, 1));
    rect->setSizeDelta(Vector2(170, 56));
    // With anchor and pivot both at the top, y 62 leaves the bottom of the 56-high plate 6 units
    // above the edge, and y 0 hangs it flush below.
    rect->setAnchoredPosition(Vector2(0, 62));
    rect->gameObject()->setActive(false);
    auto* coins = rect->gameObject()->addComponent<CoinsGameplayDisplayer>();
    coins->amountText = RectTransform::create("Amount", rect)->gameObject()->addComponent<Text>();
    rect->gameObject()->setActive(true);
    stepFrames(1);
    EXPECT_FLOAT_EQ(coins->startAnchoredPositionY, 62);

    for (int i = 0; i < 3; ++i) {
        gd->recordCollectible(GameCurrency::COINS, 5, CoinsSources::SOURCE_ENEMY);
        stepSeconds(1.0f);
        EXPECT_TRUE(coins->isShown) << "pick-up " << i;
        EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 0);
        EXPECT_EQ(coins->amountText->text(), std::to_string(5 * (i + 1))) << "counted up within a second";
    }
    EXPECT_EQ(coins->currentCoinsValue, 15);
    // The last pick-up was 1.0 s ago when the loop ends. This step brings it to 1.4 s, still
    // shown, and the next to 1.6 s, hidden; a timer that ignored later pick-ups would have hidden
    // the plate inside the loop.
    stepSeconds(0.4f);
    EXPECT_TRUE(coins->isShown);
    stepSeconds(0.2f);
    EXPECT_FALSE(coins->isShown) << "1.5 s after the last pick-up";
    stepSeconds(0.6f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 62) << "back above the edge";
}

TEST_F(CurrencyCounters, ACrystalFliesIntoItsCounterWhichCountsItAndHidesThreeSecondsLater) {
    auto* crystals = makeCounter<CrystalsGameplayHandler>("Crystals");
    auto* flying = GameObject::create("Flying")->addComponent<Image>();
    crystals->crystalsTween = flying;
    crystals->tweenCrystals(Vector3::zero(), 2, 0);
    EXPECT_TRUE(flying->gameObject()->activeSelf());
    EXPECT_TRUE(crystals->isShowing());
    EXPECT_EQ(crystals->countText->text(), "0") << "counted when it arrives";
    stepSeconds(0.6f);
    EXPECT_EQ(crystals->countText->text(), "2");
    EXPECT_FALSE(flying->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(y(crystals), -0.5f * 56);
    // Real time: the counter slides away even when the game is paused.
    Time::setTimeScale(0);
    // Scaled time stands still here, and only about 1.2 s of it passes in the whole test after the
    // launch. A three-second wait on scaled time would therefore leave the counter showing at the
    // end.
    stepSeconds(3.2f);
    Time::setTimeScale(1);
    stepSeconds(0.6f);
    EXPECT_FALSE(crystals->isShowing());
    EXPECT_FLOAT_EQ(y(crystals), 0.55f * 56);
    EXPECT_EQ(crystals->collectedAmount(0), 2);
}

} // namespace
} // namespace hm::game
