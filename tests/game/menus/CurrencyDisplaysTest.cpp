// The menu's coins and gems counters and their small companions.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/menus/topbar/Currency3DHandler.h"
#include "game/menus/topbar/CurrencyDisplay.h"
#include "game/menus/topbar/CurrencyDisplayHandler.h"
#include "game/menus/topbar/CurrencyUpdater.h"
#include "game/menus/topbar/XpBarUpdater.h"
#include "tests/support/SoundServiceFixture.h"

namespace hm::game {
namespace {

// Changes the player's balance through GameData, steps engine time, and reads back what the menu's
// counters show, play and spray. The tests never tell a counter to update; it has to react to the
// GameData call by itself, so the order is always balance change, time step, check. GameData is
// shared state, which is why the first fixture sets exact balances before building its two
// counters. The second fixture covers smaller components that need no such setup: a price label, a
// coin label, a 3D model switch and the XP bar.
class MenuCurrencyCounters : public test::SoundServiceFixture {
protected:
    void SetUp() override {
        SoundServiceFixture::SetUp();
        gd = GameData::Instance();
        // The shared balance may hold anything at this point, so adding the difference lands on
        // exactly 200: from 500 it adds 200 - 500 = -300. Both balances are set before the
        // counters exist, so these changes cannot start a count or a sound in them.
        gd->addCoins(200 - gd->getCoins(), "Test", false);
        gd->addGems(40 - gd->getGems(), "Test", false);
        coins = counter("Coins", false);
        gems = counter("Gems", true);
        stepFrames(1);
    }
    // Builds the counter while its object is inactive and switches it on last, so whatever the
    // handler does on being enabled already finds isGems, the label and both particle systems in
    // place. The x of 200 or 400 is also the rest position that the shake test compares with.
    CurrencyDisplayHandler* counter(const std::string& name, bool isGems) {
        GameObject* go = GameObject::create(name);
        RectTransform::require(go);
        go->transform()->setPosition(Vector3(isGems ? 400 : 200, 680, 0));
        go->setActive(false);
        auto* handler = go->addComponent<CurrencyDisplayHandler>();
        handler->isGems = isGems;
        handler->CurrencyText = RectTransform::create("Amount", go->transform())->gameObject()->addComponent<Text>();
        auto* gained = GameObject::create("Gained", go->transform())->addComponent<ParticleSystem>();
        // The gain particles neither play nor emit until the counter starts them, so
        // emission.enabled can be read as the sign that the gain routine is running.
        gained->main.playOnAwake = false;
        gained->emission.enabled = false;
        handler->CurrencyGainedParticles = gained;
        auto* spent = GameObject::create("Spent", go->transform())->addComponent<ParticleSystem>();
        spent->main.playOnAwake = false;
        handler->CurrencySpentParticles = spent;
        go->setActive(true);
        return handler;
    }
    static std::string shown(const CurrencyDisplayHandler* c) { return c->CurrencyText->text(); }
    // std::stoi throws on text that does not begin with a number, so a broken label fails the test
    // instead of reading as zero.
    static int shownNumber(const CurrencyDisplayHandler* c) { return std::stoi(shown(c)); }

    GameData* gd = nullptr;
    CurrencyDisplayHandler* coins = nullptr;
    CurrencyDisplayHandler* gems = nullptr;
};

// The steps add up from the moment of the gain: 0.94, 1.04, 1.24, 1.84 and 2.74 s. Each check sits
// a little to one side of a change at 1 s or 1.2 s, so frame rounding cannot tip it over.
TEST_F(MenuCurrencyCounters, AGainSpraysAtOnceCountsUpFromOneSecondAndSoundsOnce) {
    EXPECT_EQ(shown(coins), "200");
    gd->addCoins(50, "Test", false);
    // No frame has run since the gain, so the particles must start inside the addCoins call and
    // not on the next update.
    ParticleSystem* particles = coins->CurrencyGainedParticles.get();
    EXPECT_TRUE(particles->isPlaying() && particles->emission.enabled) << "particles start at once";
    stepSeconds(0.94f);
    EXPECT_EQ(shown(coins), "200") << "the count waits a second";
    EXPECT_EQ(coins->countingSoundsPlayed(), 0);
    stepSeconds(0.1f);
    EXPECT_EQ(coins->countingSoundsPlayed(), 1) << "the counting sound at 1 s";
    EXPECT_TRUE(particles->emission.enabled);
    stepSeconds(0.2f);
    EXPECT_FALSE(particles->emission.enabled) << "particles stop at 1.2 s";
    stepSeconds(0.6f);  // 1.84 s: the middle of the count
    // Strict bounds on both sides show the number is moving without tying the test to an easing
    // curve.
    EXPECT_GT(shownNumber(coins), 200);
    EXPECT_LT(shownNumber(coins), 250);
    stepSeconds(0.9f);  // 2.74 s
    EXPECT_EQ(shown(coins), "250");
    // Still one sound after the count has finished: it belongs to the gain, not to each number
    // shown on the way.
    EXPECT_EQ(coins->countingSoundsPlayed(), 1);
    EXPECT_EQ(shown(gems), "40") << "the gems counter does not move";
}

// The first gain is cut off at 1.84 s, between 200 and 250. The second has to begin its own
// one-second wait from that number and end at 200 + 50 + 50 = 300.
TEST_F(MenuCurrencyCounters, ASecondGainRestartsFromTheAmountShown) {
    gd->addCoins(50, "Test", false);
    stepSeconds(1.84f);
    const int midway = shownNumber(coins);
    ASSERT_GT(midway, 200);
    gd->addCoins(50, "Test", false);
    // Half a second lies inside the new wait, so the label must not have moved. The first routine
    // had already switched emission off at 1.2 s, so finding it on again proves a restart.
    stepSeconds(0.5f);
    EXPECT_EQ(shownNumber(coins), midway) << "no jump back to 200, no jump ahead";
    EXPECT_TRUE(coins->CurrencyGainedParticles->emission.enabled) << "the particle routine started again";
    // 0.5 + 0.6 = 1.1 s after the second gain, just past its sound; the last step reaches 2.9 s,
    // past the end of the count.
    stepSeconds(0.6f);
    EXPECT_EQ(coins->countingSoundsPlayed(), 2);
    stepSeconds(1.8f);
    EXPECT_EQ(shown(coins), "300");
}

// Unlike a gain, a spend has no waiting second: the label is already below 200 after 0.3 s and
// done by 1.1 s.
TEST_F(MenuCurrencyCounters, ASpendBurstsAndCountsDownAtOnce) {
    gd->spendCoins(80);
    EXPECT_GT(coins->CurrencySpentParticles->particleCount(), 0);
    stepSeconds(0.3f);
    EXPECT_LT(shownNumber(coins), 200);
    // The bound is one under the target of 120, so a count that has already arrived passes while
    // one that overshoots fails.
    EXPECT_GT(shownNumber(coins), 119);
    stepSeconds(0.8f);
    EXPECT_EQ(shown(coins), "120");
}

TEST_F(MenuCurrencyCounters, AShortfallShakesOnlyThatCounterWithTheNotEnoughSound) {
    const std::size_t before = playedSounds();
    // Taken before the shortfall so the gems label is compared with its own earlier colour,
    // whatever that is.
    const Color gemsColor = gems->CurrencyText->color();
    gd->notEnoughCoinsForPurchase(30);
    EXPECT_EQ(playedSounds(), before + 1);
    stepSeconds(0.3f);
    EXPECT_NE(coins->transform()->localScale(), Vector3(1, 1, 1)) << "the coins counter shakes";
    EXPECT_NE(coins->CurrencyText->color(), Color(1, 1, 1, 1));
    EXPECT_FALSE(tween::Tweens::isTweening(gems->transform())) << "the gems counter stays still";
    EXPECT_EQ(gems->CurrencyText->color(), gemsColor);
    stepSeconds(1.5f);
    EXPECT_EQ(coins->CurrencyText->color(), Color(1, 1, 1, 1));
    // The shake has to give back the position set in counter(). The small tolerance leaves room
    // for float residue from the tween.
    EXPECT_NEAR((coins->transform()->position() - Vector3(200, 680, 0)).magnitude(), 0, 1e-3)
        << "back where it rests";
}

// Covers a balance change and a shortfall that both happen while the counter's object is inactive.
TEST_F(MenuCurrencyCounters, ACounterShownAgainReadsWhatChangedWhileItWasHidden) {
    coins->gameObject()->setActive(false);
    const std::size_t before = playedSounds();
    gd->addCoins(50, "Test", false);
    gd->notEnoughCoinsForPurchase(10);
    EXPECT_EQ(playedSounds(), before) << "a hidden counter does not react";
    coins->gameObject()->setActive(true);
    // No frame runs between showing the counter and reading it, so the balance must be read as
    // part of becoming active, without a count-up from 200 or a gain effect.
    EXPECT_EQ(shown(coins), "250") << "but it never shows a stale balance";
    EXPECT_FALSE(coins->CurrencyGainedParticles->emission.enabled);
}

class CurrencyCompanions : public test::SoundServiceFixture {};

TEST_F(CurrencyCompanions, CurrencyDisplayShowsGemsForHcAndCoinsOtherwise) {
    GameObject* go = GameObject::create("Price");
    auto* display = go->addComponent<CurrencyDisplay>();
    display->HCSprite = SpriteAtlas::get("Gem");
    display->SCSprite = SpriteAtlas::get("Coin");
    display->Icon = GameObject::create("Icon", go->transform())->addComponent<Image>();
    display->AmountText = GameObject::create("Amount", go->transform())->addComponent<Text>();
    display->SetDisplayedCurrency("HC", 25);
    EXPECT_EQ(display->Icon->sprite(), display->HCSprite);
    EXPECT_EQ(display->AmountText->text(), "25");
    // The amount appears as plain digits: 1200 gives "1200", with no thousands separator.
    display->SetDisplayedCurrency("SC", 1200);
    EXPECT_EQ(display->Icon->sprite(), display->SCSprite);
    EXPECT_EQ(display->AmountText->text(), "1200");
}

TEST_F(CurrencyCompanions, CurrencyUpdaterFollowsTheCoins) {
    auto* updater = GameObject::create("Coins")->addComponent<CurrencyUpdater>();
    updater->coinsText = GameObject::create("Label")->addComponent<Text>();
    stepFrames(1);
    GameData* gd = GameData::Instance();
    // This fixture does not set the balance, so the label is compared with whatever GameData
    // holds, before and after the 15 coins.
    EXPECT_EQ(updater->coinsText->text(), std::to_string(gd->getCoins()));
    gd->addCoins(15, "Test", false);
    stepFrames(1);
    EXPECT_EQ(updater->coinsText->text(), std::to_string(gd->getCoins()));
}

// Both models start out active, so showing one also has to switch the other off.
TEST_F(CurrencyCompanions, Currency3DShowsTheNamedModelAndIgnoresOthers) {
    GameObject* go = GameObject::create("Currency3D");
    auto* models = go->addComponent<Currency3DHandler>();
    GameObject* coin = GameObject::create("Coin", go->transform());
    GameObject* gem = GameObject::create("Gem", go->transform());
    models->coin = coin;
    models->hc = gem;
    models->ShowCurrencyModel(GameCurrency::GEMS);
    EXPECT_TRUE(gem->activeSelf());
    EXPECT_FALSE(coin->activeSelf());
    // Read before any frame runs: the call itself sets half size, and the growth to full size is
    // over within 0.4 s.
    EXPECT_FLOAT_EQ(gem->transform()->localScale().x, 0.5f);
    stepSeconds(0.4f);
    EXPECT_NEAR(gem->transform()->localScale().x, 1, 1e-4);
    models->ShowCurrencyModel(GameCurrency::KEYS_A);
    EXPECT_TRUE(gem->activeSelf()) << "other currencies change nothing";
    models->ShowCurrencyModel(GameCurrency::COINS);
    EXPECT_TRUE(coin->activeSelf());
    EXPECT_FALSE(gem->activeSelf());
}

TEST_F(CurrencyCompanions, XpBarUpdaterDrawsLevelNextLevelAndFillOnce) {
    GameData* gd = GameData::Instance();
    // The XP is added before the bar exists, because the bar has to draw the right values when it
    // starts, without a later change to prompt it.
    gd->addXp(300);
    GameObject* go = GameObject::create("XpBar");
    go->setActive(false);
    auto* bar = go->addComponent<XpBarUpdater>();
    bar->levelNumber = GameObject::create("Level", go->transform())->addComponent<Text>();
    bar->nextLevelText = GameObject::create("Next", go->transform())->addComponent<Text>();
    bar->progressImage = GameObject::create("Fill", go->transform())->addComponent<Image>();
    go->setActive(true);
    stepFrames(1);
    EXPECT_EQ(bar->levelNumber->text(), std::to_string(gd->getPlayerLevel()));
    // Looks for the number inside the text, so the label may carry other words around it.
    EXPECT_NE(bar->nextLevelText->text().find(std::to_string(gd->getPlayerLevel() + 1)), std::string::npos);
    EXPECT_FLOAT_EQ(bar->progressImage->fillAmount(), gd->getPlayerLevelProgress());
}

} // namespace
} // namespace hm::game
