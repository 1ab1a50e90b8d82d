// A returning player enters the main menu through the game's own start-up: the popup queue greets
// them with the welcome offer; later, short of gems, two taps on a coins-for-gems exchange bring
// up the offer to go to the shop.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/Scenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/core/GameData.h"
#include "game/core/TransitionManager.h"
#include "game/menus/MenuStateManager.h"
#include "game/menus/popups/NotEnoughCurrencyPopup.h"
#include "game/shop/ShopCoinsForGemsTileHandler.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopOfferPopupHandler.h"
#include "platform/store/InAppStore.h"
#include "tests/scenarios/ScenarioFixture.h"

namespace hm::game {
namespace {

// Adds nothing to the fixture; the subclass gives the suite its own name, while start-up, frame()
// and runUntil() are inherited.
class MenuPopupsScenario : public scenario::ScenarioFixture {};

TEST_F(MenuPopupsScenario, TheWelcomeOfferGreetsAndTwoTapsOnAGemPriceOfferTheShop) {
    platform::InAppStore::resetForTests();
    // A fatal assertion inside a helper returns only from that helper, so the wrapper is what ends
    // the test here when the start-up fails.
    ASSERT_NO_FATAL_FAILURE(startFreshIntoFirstMission());

    // Four missions played and every menu tutorial behind the player.
    GameData* gd = GameData::Instance();
    ASSERT_NE(gd, nullptr);
    PlayerData* profile = gd->getPlayerData();
    profile->tutorialFirstGameplayCompleted = profile->tutorialMedkitGameplayCompleted =
        profile->tutorialAbilityUpgradeCompleted = profile->tutorialGearUpgradeCompleted =
            profile->tutorialDailyRewardsCompleted = profile->tutorialMinefieldEquipCompleted =
                profile->tutorialLiveEventsCompleted = true;
    // The index counts from zero, so 3 stands for the four missions 0 to 3.
    profile->highestCompletedLevelIndex = 3;
    // The exchange below must cost more than this balance, and the last gem check expects the same
    // 10 again.
    profile->gems = 10;
    gd->savePlayerData();
    TransitionManager::Instance()->transitionTo(content::kMainMenuScene);
    // The scene's name alone is not enough: it can already match while the transition is still
    // running, so both conditions must hold.
    ASSERT_TRUE(runUntil([] { return SceneManager::getActiveScene().name() == content::kMainMenuScene && !transitioning(); }, 10));

    MenuStateManager* menu = MenuStateManager::Instance();
    ASSERT_NE(menu, nullptr);
    ShopOfferPopupHandler* offer = menu->ShopOfferPopup.get();
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(runUntil([&] { return offer->MainObject->activeInHierarchy(); }, 5)) << "the welcome offer pops up";
    // Fatal, because the next line dereferences the optional.
    ASSERT_TRUE(offer->displayedOffer.has_value());
    EXPECT_EQ(offer->displayedOffer->TransactionIdSuffix(), "welcome_offer");
    Transform* close = offer->transform()->find("Window/CloseButton");
    ASSERT_NE(close, nullptr);
    close->gameObject()->getComponent<Button>()->click();
    ASSERT_TRUE(runUntil([&] { return !offer->MainObject->activeInHierarchy(); }, 2));

    // Coins for gems in the shop: the medium exchange costs more than the player's 10 gems.
    GameObject::find("NavShop")->getComponent<Button>()->click();
    // Looks everything up anew on each call and gives null until the tile's button exists and is
    // active in the hierarchy, so it can be polled while the shop opens.
    auto exchangeButton = []() -> Button* {
        GameObject* shop = GameObject::find("ShopScrollView");
        Transform* t = shop ? shop->transform()->find("Content/CoinsPackMediumTile/BuyButton") : nullptr;
        return t && t->gameObject()->activeInHierarchy() ? t->gameObject()->getComponent<Button>() : nullptr;
    };
    ASSERT_TRUE(runUntil([&] { return exchangeButton() != nullptr; }, 3));
    Button* buy = exchangeButton();
    auto* exchange = GameObject::find("CoinsPackMediumTile")->getComponent<ShopCoinsForGemsTileHandler>();
    ASSERT_NE(exchange, nullptr);
    // Guards the scenario's premise: at a price of 10 or less the player could pay, and the popup
    // for missing gems would have no reason to open.
    ASSERT_GT(exchange->ShopItem->GemsCost, 10);
    NotEnoughCurrencyPopup* lack = menu->NotEnoughCurrencyPopup.get();
    ASSERT_NE(lack, nullptr);

    buy->click();
    // One frame passes between the taps, so the check also covers a popup that would open just
    // after the click.
    frame();
    EXPECT_FALSE(lack->IsOpened()) << "one tap may be a slip";
    buy->click();
    ASSERT_TRUE(runUntil([&] { return lack->IsOpened(); }, 1));
    EXPECT_EQ(lack->shownCurrency(), GameCurrency::GEMS);
    EXPECT_EQ(gd->getGems(), 10) << "nothing was sold";

    lack->OkButton->click();
    // No frame runs after the click, so the popup has to close and the shop panel become current
    // within the click itself.
    EXPECT_FALSE(lack->IsOpened());
    EXPECT_EQ(menu->panelsManager()->currentActivePanel(), menu->shopPanel.get());
}

} // namespace
} // namespace hm::game
