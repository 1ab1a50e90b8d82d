// A player past the tutorial opens the shop from the navigation bar, buys the special offer with
// real money (the store stand-in answers "buy"), opens its chest in the chest panel, is offered
// the same again doubled and declines. All through the game's own start-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/scenes/Scenes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/core/GameData.h"
#include "game/core/TransitionManager.h"
#include "game/menus/popups/PopupHandlerGDPR.h"
#include "game/progression/chests/ChestOpeningPanelHandler.h"
#include "game/shop/ShopDoubleOfferPopup.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopSpecialOfferTileHandler.h"
#include "platform/store/InAppStore.h"
#include "tests/scenarios/ScenarioFixture.h"

namespace hm::game {
namespace {

// Drives one purchase from tap to confirmation, each stage started by a click or a handler call
// and then awaited with runUntil, since its result shows up over later frames. The offer is copied
// from its tile before buying, and that copy supplies the product id and amounts expected from
// then on. The coin and gem balances read before the click are the baseline for the checks when
// the chest appears and at the end.
class ShopScenario : public scenario::ScenarioFixture {};

TEST_F(ShopScenario, ASpecialOfferIsBoughtItsChestOpenedAndTheDoubledOfferDeclined) {
    platform::InAppStore::resetForTests();
    // A fatal assertion inside a helper only leaves the helper, so this wrapper is what stops the
    // test when the start-up fails.
    ASSERT_NO_FATAL_FAILURE(startFreshIntoFirstMission());

    // Past the tutorial; the welcome offer was shown to its end, so the random special offer is on.
    GameData* gd = GameData::Instance();
    ASSERT_NE(gd, nullptr);
    PlayerData* profile = gd->getPlayerData();
    profile->tutorialAbilityUpgradeCompleted = profile->tutorialGearUpgradeCompleted = profile->tutorialFirstGameplayCompleted =
        profile->tutorialMedkitGameplayCompleted = profile->tutorialDailyRewardsCompleted = true;
    gd->AddSeenSpecialOfferId("welcome_offer");
    gd->savePlayerData();
    TransitionManager::Instance()->transitionTo(content::kMainMenuScene);
    ASSERT_TRUE(runUntil([] { return SceneManager::getActiveScene().name() == content::kMainMenuScene && !transitioning(); }, 10));
    // The instance is tested before its flag because the manager may not exist yet in the first
    // frames polled.
    ASSERT_TRUE(runUntil([] { return ShopManager::Instance() && ShopManager::Instance()->IsInitialized(); }, 5));

    GameObject* nav = GameObject::find("NavShop");
    ASSERT_NE(nav, nullptr);
    nav->getComponent<Button>()->click();
    auto* tile = findObjectOfType<ShopSpecialOfferTileHandler>();
    ASSERT_NE(tile, nullptr);
    // Both conditions matter: the value makes the dereference below valid, and the active tile
    // makes its button one a player could press.
    ASSERT_TRUE(runUntil([&] { return tile->displayedOffer.has_value() && tile->gameObject()->activeInHierarchy(); }, 3));
    const ShopOffer bought = *tile->displayedOffer;
    // rfind with position 0 can match only at index 0, so this is a starts-with test: "spe_off_x"
    // gives 0, while "x_spe_off_" gives npos and fails.
    ASSERT_EQ(bought.TransactionIdSuffix().rfind("spe_off_", 0), 0u) << bought.TransactionIdSuffix();
    // The amounts are summed because an offer can hold several items; 500 and 200 coins would be
    // expected as 700.
    int offerCoins = 0, offerGems = 0;
    for (const ShopOffer::Item& item : bought.ShopItems) {
        offerCoins += item->CoinsAmount;
        offerGems += item->GemsAmount;
    }
    ASSERT_GT(offerCoins, 0);
    ASSERT_GT(offerGems, 0);
    const int coins = gd->getCoins();
    const int gems = gd->getGems();

    // ---- buy: the tile's button, the store sheet answered "buy" ----
    platform::InAppStore::recordAnswer(platform::InAppStore::Answer::Buy);
    Transform* buy = tile->transform()->find("BuyButton");
    ASSERT_NE(buy, nullptr);
    buy->gameObject()->getComponent<Button>()->click();
    // Passing true lets the search find inactive objects, as the panel may still be hidden here.
    auto* chest = findObjectOfType<ChestOpeningPanelHandler>(true);
    ASSERT_NE(chest, nullptr);
    ASSERT_TRUE(runUntil([&] { return chest->gameObject()->activeInHierarchy(); }, 3)) << "the offer's chest opens";
    // The gems must already be credited when the chest appears, before it is tapped.
    EXPECT_GE(gd->getGems(), gems + offerGems);
    auto* doublePopup = findObjectOfType<ShopDoubleOfferPopup>(true);
    ASSERT_NE(doublePopup, nullptr);
    EXPECT_FALSE(doublePopup->gameObject()->activeSelf()) << "not while the chest is being opened";

    chest->TapToOpenClicked();
    ASSERT_TRUE(runUntil([&] { return chest->resultShown(); }, 20));
    chest->OnContinueClicked();
    ASSERT_TRUE(runUntil([&] { return doublePopup->gameObject()->activeSelf(); }, 3));
    ASSERT_TRUE(doublePopup->doubledOffer.has_value());
    EXPECT_EQ(doublePopup->doubledOffer->TransactionIdSuffix(), bought.TransactionIdSuffix());
    // The label is compared with the first item alone, doubled and in plain digits: 500 coins must
    // read "1000", without a separator.
    EXPECT_EQ(doublePopup->coinsAmount->text(), std::to_string(2 * bought.ShopItems[0]->CoinsAmount));

    // ---- decline: the popup's close button ----
    GameObject* close = GameObject::find("CloseButton");
    ASSERT_NE(close, nullptr);
    // The button was looked up by name alone, so this makes sure it belongs to the popup and not
    // to another panel.
    ASSERT_TRUE(close->transform()->isChildOf(doublePopup->transform()));
    close->getComponent<Button>()->click();
    frame();
    EXPECT_FALSE(doublePopup->gameObject()->activeSelf());
    // Confirmation and saving finish over later frames, so the checks below wait until neither is
    // pending.
    ASSERT_TRUE(runUntil([] { return ShopManager::Instance()->awaitingConfirmation() == 0 &&
                                     !ShopManager::Instance()->isSaveScheduled(); }, 5));

    // The goods, and one verified purchase of the offer's product.
    EXPECT_GE(gd->getCoins(), coins + offerCoins) << "the offer's coins (and any from its chest)";
    EXPECT_GE(gd->getGems(), gems + offerGems);
    const auto& verified = gd->GetVerifiedPurchasesIds();
    // Size and count together prove a single entry, the offer's own; buying the doubled offer as
    // well would not pass as one purchase.
    EXPECT_EQ(verified.size(), 1u);
    EXPECT_EQ(std::count(verified.begin(), verified.end(), bought.TransactionIdSuffix()), 1);
    EXPECT_TRUE(platform::InAppStore::unconfirmedPurchases().empty()) << "confirmed once the profile was written";
}

} // namespace
} // namespace hm::game
