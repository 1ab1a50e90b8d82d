// A player past the tutorial opens the shop from the navigation bar and goes along its strip: buys
// the smallest gem pack with real money (the store stand-in answers "buy"), exchanges gems for
// coins, claims the free coins, and takes the free gems, then watches a rewarded video for more.
// All through the game's own start-up and the real menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/Scenes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/core/GameData.h"
#include "game/core/TransitionManager.h"
#include "game/services/AdvertisementManager.h"
#include "game/shop/ShopCoinsForGemsTileHandler.h"
#include "game/shop/ShopGemsTileHandler.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopRewardedVideoTileHandler.h"
#include "platform/ads/AdMediationSDK.h"
#include "platform/store/InAppStore.h"
#include "tests/scenarios/ScenarioFixture.h"

namespace hm::game {
namespace {

using AdSDK = platform::AdMediationSDK;

// Takes one player's balances through the shop strip tile by tile: the amount is read from the
// tile's handler, its button is clicked and the balance must move by exactly that amount. The gems
// and coins variables are running baselines, so each stage's expected numbers start from what the
// stage before left, and the stages cannot be reordered without adjusting them. The fixture's
// helper finds buttons by tile and button name and gives nullptr while one is not on screen, which
// lets the test poll it as a sign that the shop is open.
class ShopTilesScenario : public scenario::ScenarioFixture {
protected:
    // The button of a tile of the shop strip, which must be on screen and pressable.
    Button* tileButton(const std::string& tile, const std::string& button) {
        GameObject* shop = GameObject::find("ShopScrollView");
        if (!shop) return nullptr;
        // The path is relative to the scroll view: "GemsPackTile" and "BuyButton" give
        // "Content/GemsPackTile/BuyButton".
        Transform* t = shop->transform()->find("Content/" + tile + "/" + button);
        // activeInHierarchy also rules out a button that is itself active but sits under a hidden
        // tile or panel.
        if (!t || !t->gameObject()->activeInHierarchy()) return nullptr;
        return t->gameObject()->getComponent<Button>();
    }
};

TEST_F(ShopTilesScenario, AGemPackIsBoughtGemsBecomeCoinsAndTheFreeCoinsAndGemsAreTaken) {
    platform::InAppStore::resetForTests();
    ASSERT_NO_FATAL_FAILURE(startFreshIntoFirstMission());
    GameData* gd = GameData::Instance();
    ASSERT_NE(gd, nullptr);
    PlayerData* profile = gd->getPlayerData();
    profile->tutorialAbilityUpgradeCompleted = profile->tutorialGearUpgradeCompleted = profile->tutorialFirstGameplayCompleted =
        profile->tutorialMedkitGameplayCompleted = profile->tutorialDailyRewardsCompleted = true;
    gd->savePlayerData();
    TransitionManager::Instance()->transitionTo(content::kMainMenuScene);
    ASSERT_TRUE(runUntil([] { return SceneManager::getActiveScene().name() == content::kMainMenuScene && !transitioning(); }, 10));
    ASSERT_TRUE(runUntil([] { return ShopManager::Instance() && ShopManager::Instance()->IsInitialized(); }, 5));
    GameObject* nav = GameObject::find("NavShop");
    ASSERT_NE(nav, nullptr);
    nav->getComponent<Button>()->click();
    ASSERT_TRUE(runUntil([&] { return tileButton("GemsPackTile", "BuyButton") != nullptr; }, 3));

    // ---- the smallest gem pack, for real money ----
    auto* packTile = findObjectOfType<ShopGemsTileHandler>();
    ASSERT_NE(packTile, nullptr);
    // The amount is read from the tile looked up by name, because that is the one whose button is
    // clicked; the search by type above could return the handler of another pack.
    const int packGems = GameObject::find("GemsPackTile")->getComponent<ShopGemsTileHandler>()->ShopItem->GemsAmount;
    ASSERT_GT(packGems, 0);
    int gems = gd->getGems();
    platform::InAppStore::recordAnswer(platform::InAppStore::Answer::Buy);
    tileButton("GemsPackTile", "BuyButton")->click();
    // The gain must be exact: with 100 gems and a pack of 80 the wait ends at 180. On a timeout
    // the message prints what was gained so far.
    ASSERT_TRUE(runUntil([&] { return gd->getGems() == gems + packGems; }, 3)) << gd->getGems() - gems;
    ASSERT_TRUE(runUntil([] { return ShopManager::Instance()->awaitingConfirmation() == 0 &&
                                     !ShopManager::Instance()->isSaveScheduled(); }, 5));
    // Comparing the whole list checks the product id and also that nothing else was recorded.
    EXPECT_EQ(gd->GetVerifiedPurchasesIds(), std::vector<std::string>{"small_hc"});
    EXPECT_TRUE(platform::InAppStore::unconfirmedPurchases().empty());
    gems = gd->getGems();

    // ---- gems for coins ----
    auto* coinsTile = GameObject::find("CoinsPackTile")->getComponent<ShopCoinsForGemsTileHandler>();
    ASSERT_NE(coinsTile, nullptr);
    const int cost = coinsTile->ShopItem->GemsCost;
    const int bought = coinsTile->ShopItem->CoinsAmount;
    // The player must be able to pay, otherwise the balance expected after the exchange would be
    // negative.
    ASSERT_GE(gems, cost);
    int coins = gd->getCoins();
    Button* exchange = tileButton("CoinsPackTile", "BuyButton");
    ASSERT_NE(exchange, nullptr);
    exchange->click();
    // An exchange involves no store sheet, so one frame is enough and both balances are checked at
    // once instead of being awaited.
    frame();
    EXPECT_EQ(gd->getGems(), gems - cost);
    EXPECT_EQ(gd->getCoins(), coins + bought);
    // The baselines are read again here because the free coins and free gems are counted from the
    // balances after the exchange.
    gems = gd->getGems();
    coins = gd->getCoins();

    // ---- the free coins of the day ----
    auto* freeCoins = GameObject::find("FreeCoinsTile")->getComponent<ShopRewardedVideoTileHandler>();
    ASSERT_NE(freeCoins, nullptr);
    const int free = freeCoins->currencyAmount();
    ASSERT_GT(free, 0);
    // The click waits for the Claim state, since the same handler also has a video mode and the
    // reward expected here is the free one.
    ASSERT_TRUE(runUntil([&] { return freeCoins->currentState() == ShopRewardedVideoTileHandler::State::Claim; }, 2));
    tileButton("FreeCoinsTile", "ClaimButton")->click();
    ASSERT_TRUE(runUntil([&] { return gd->getCoins() == coins + free; }, 1));
    // Either sign is accepted: the tile is faded, or it already offers a video in place of the
    // free pack.
    ASSERT_TRUE(runUntil([&] { return freeCoins->TileFade->activeSelf() || freeCoins->VideoImage->activeSelf(); }, 2))
        << "the free pack is taken for the day";

    // ---- the free gems, then a video for more ----
    auto* freeGems = GameObject::find("FreeGemsTile")->getComponent<ShopRewardedVideoTileHandler>();
    ASSERT_NE(freeGems, nullptr);
    const int gemPack = freeGems->currencyAmount();
    ASSERT_GT(gemPack, 0);
    tileButton("FreeGemsTile", "ClaimButton")->click();
    ASSERT_TRUE(runUntil([&] { return gd->getGems() == gems + gemPack; }, 1));
    AdvertisementManager* ads = AdvertisementManager::Instance();
    ASSERT_NE(ads, nullptr);
    // An ad being loaded is not enough; the tile must also have switched to its video image, as
    // the same ClaimButton is used for the free pack and for the video.
    ASSERT_TRUE(runUntil([&] { return ads->HasRewardedVideo() && freeGems->VideoImage->activeSelf(); }, 10))
        << "a loaded video is offered for one more pack";
    tileButton("FreeGemsTile", "ClaimButton")->click();
    // No frame is stepped after the click, so the ad has to be showing by the time the click
    // returns.
    ASSERT_TRUE(AdSDK::isAdShowing());
    EXPECT_EQ(AdSDK::showingPlacement(), "freeGems");
    // The ad cannot be closed straight away, so frames are run until it allows it.
    ASSERT_TRUE(runUntil([] { return AdSDK::canClose(); }, 8));
    EXPECT_EQ(gd->getGems(), gems + gemPack) << "nothing before the ad has closed";
    AdSDK::closeAd();
    // The baseline still dates from before the free pack, hence the factor of two: with 300 gems
    // and a pack of 10, the free claim gives 310 and the video 320.
    ASSERT_TRUE(runUntil([&] { return gd->getGems() == gems + 2 * gemPack; }, 2));
    ASSERT_TRUE(runUntil([&] { return freeGems->TileFade->activeSelf(); }, 2)) << "blocked until a day after the video";
    // The video must leave both timestamps equal, and the claimed count stays at 1 although two
    // packs were granted.
    EXPECT_EQ(gd->ShopFreeGemsClaimTimestamp(), gd->ShopRewardedVideoGemsTimestamp());
    EXPECT_EQ(gd->ShopFreeGemsClaimedCount(), 1);
}

} // namespace
} // namespace hm::game
