// The purchase button: its product table, who reacts to a store result, the store's refusals,
// the price label, the restore, and the shop panel's scrolling.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/GameCurrency.h"
#include "game/core/Localizer.h"
#include "game/menus/popups/PopupHandler.h"
#include "game/progression/chests/ChestDetailsPanelHandler.h"
#include "game/shop/ShopPanelHandler.h"
#include "game/shop/ShopPurchaser.h"
#include "tests/game/shop/ShopTestSupport.h"

namespace hm::game::test {
namespace {

using Key = ShopPurchaser::ProductList;

// Fixture for the purchase button tests. It starts the shop and gives it a hidden popup, so a
// refusal can be observed as a named dialog. Purchases are asynchronous: BuyProduct() marks the
// button busy at once, and the store's answer arrives only when the test steps frames, so checks
// before and after stepFrames() see different states.
class Purchasers : public ShopFixture {
protected:
    // The order matters: the base set-up and startShop() come first because the last line writes
    // into shop. The dialog is made inactive before it gets its handler, so no popup is showing
    // when a test begins.
    void SetUp() override {
        ShopFixture::SetUp();
        startShop();
        GameObject* dialog = GameObject::create("Popup");
        dialog->setActive(false);
        popup = dialog->addComponent<PopupHandler>();
        shop->popupHandlerRef = popup;
    }

    // Builds a button while its object is inactive, so the key is already in place when the
    // component becomes active. The name only tells objects apart when a test needs more than one.
    ShopPurchaser* purchaser(Key key, const std::string& name = "Purchaser") {
        GameObject* go = GameObject::create(name);
        go->setActive(false);
        auto* p = go->addComponent<ShopPurchaser>();
        p->packageKey = key;
        go->setActive(true);
        // As the asset set its key before the component was made: the table takes it now.
        p->ChangeProductID(ShopPurchaser::fullIdOf(key));
        return p;
    }

    // The popup object carries the id of the dialog it shows as its name. Both conditions are
    // needed, so a hidden popup does not count whatever it is called.
    bool popupShown(const std::string& id) const {
        return popup->gameObject()->activeSelf() && popup->gameObject()->name() == id;
    }
    void closePopup() { popup->ClosePopup(); }

    PopupHandler* popup = nullptr;
};

TEST_F(Purchasers, TheProductTableMapsKeysToFullIdsAndKeepsTheKeyForUnknownIds) {
    ShopPurchaser* p = purchaser(Key::NONE);
    EXPECT_EQ(p->ProductID(), "none");
    struct Case {
        std::string newId;
        Key key;
        std::string productId;
    };
    // The rows run in order on one purchaser and build on each other. The unknown ids in rows four
    // and five keep SUBSCRIPTION only because row three set it, so reordering them changes the
    // expected values. A bare "spe_off_s" counts as unknown, since the table is searched by full
    // id.
    const Case cases[] = {
        {id("medium_hc"), Key::MEDIUM_HC, id("medium_hc")},
        {id("spe_off_xxl"), Key::SPE_OFF_XXL, id("spe_off_xxl")},
        {id("subscription.vip"), Key::SUBSCRIPTION, id("subscription.vip")},
        // Not in the table: the key stays, the id is the key's again.
        {id("cards_bundle"), Key::SUBSCRIPTION, id("subscription.vip")},
        {"spe_off_s", Key::SUBSCRIPTION, id("subscription.vip")},
        {id("welcome_offer_big"), Key::WELCOME_OFFER_BIG, id("welcome_offer_big")},
    };
    for (const Case& c : cases) {
        p->ChangeProductID(c.newId);
        EXPECT_EQ(p->packageKey, c.key) << c.newId;
        EXPECT_EQ(p->ProductID(), c.productId) << c.newId;
    }
    // A reset clears the key but not the product id, so the two disagree until the next
    // ChangeProductID().
    p->ResetPurchaser();
    EXPECT_EQ(p->packageKey, Key::NONE);
    EXPECT_EQ(p->ProductID(), id("welcome_offer_big")) << "the id waits for the next ChangeProductID";
    EXPECT_TRUE(p->IsPurchaserReady());
}

TEST_F(Purchasers, OnlyThePurchaserThatStartedAPurchaseHearsItsResult) {
    // Both buttons sell the same product on purpose: the product id cannot tell them apart, so the
    // result must be matched to the button that started the purchase.
    ShopPurchaser* first = purchaser(Key::MEDIUM_HC, "First");
    ShopPurchaser* second = purchaser(Key::MEDIUM_HC, "Second");
    int firstDone = 0, secondDone = 0, firstFailed = 0, secondFailed = 0;
    first->OnPurchaseComplete.add([&](const ShopPurchaser::Product&) { ++firstDone; });
    second->OnPurchaseComplete.add([&](const ShopPurchaser::Product&) { ++secondDone; });
    first->OnPurchaseFailed.add([&](const ShopPurchaser::Product&, ShopPurchaser::FailureReason) { ++firstFailed; });
    second->OnPurchaseFailed.add([&](const ShopPurchaser::Product&, ShopPurchaser::FailureReason) { ++secondFailed; });

    // The answer is recorded before the press, so it is ready when the store asks for one in the
    // following frames.
    Store::recordAnswer(Store::Answer::Buy);
    first->BuyProduct();
    EXPECT_FALSE(first->IsPurchaserReady());
    EXPECT_TRUE(second->IsPurchaserReady());
    stepFrames(3);
    EXPECT_EQ(firstDone, 1);
    EXPECT_EQ(secondDone, 0);
    EXPECT_TRUE(first->IsPurchaserReady());
    // Lets the finished purchase run out before the second one starts, so the two cannot mix.
    settle();

    Store::recordAnswer(Store::Answer::Cancel);
    second->BuyProduct();
    stepFrames(3);
    EXPECT_EQ(firstFailed, 0);
    EXPECT_EQ(secondFailed, 1);
    EXPECT_TRUE(second->IsPurchaserReady());
    // Still 1 from the first purchase: the other button's cancelled one has not reached this
    // listener either.
    EXPECT_EQ(firstDone, 1);
}

TEST_F(Purchasers, AProductTheStoreDoesNotSellShowsTheNotInitialisedPopupAndLeavesThePurchaserReady) {
    // The key NONE gives the product id "none", which the store does not sell.
    ShopPurchaser* p = purchaser(Key::NONE);
    p->BuyProduct();
    EXPECT_TRUE(popupShown("NotInitializedPopup"));
    EXPECT_FALSE(Store::isPanelOpen());
    EXPECT_TRUE(p->IsPurchaserReady()) << "nothing was asked of the store, so nothing will answer";
    EXPECT_FALSE(shop->IsPurchase);
    closePopup();

    // The same button pointed at a real product now reaches the store.
    p->ChangeProductID(id("medium_hc"));
    p->BuyProduct();
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    // The store panel opens on a later frame, not inside BuyProduct().
    stepFrames(1);
    EXPECT_TRUE(Store::isPanelOpen());
    EXPECT_EQ(Store::panelProductId(), id("medium_hc"));
    // Answers the open purchase and steps on, so nothing is left pending when the test ends.
    Store::answer(Store::Answer::Cancel);
    stepFrames(2);
}

TEST_F(Purchasers, APressWhileBusyShowsTheNotInitialisedPopup) {
    ShopPurchaser* p = purchaser(Key::MEDIUM_HC);
    p->BuyProduct();
    ASSERT_FALSE(p->IsPurchaserReady());
    // No frame passes between the two presses, so the first purchase is still waiting and the
    // second is refused with the same popup as an unknown product.
    p->BuyProduct();
    EXPECT_TRUE(popupShown("NotInitializedPopup"));
}

TEST_F(Purchasers, ThePriceLabelShowsTheStorePriceOrBuy) {
    ShopPurchaser* p = purchaser(Key::MEDIUM_HC);
    GameObject* labelObject = GameObject::create("Price");
    Text* label = labelObject->addComponent<Text>();
    p->priceText = label;
    const Store::Product* product = shop->GetProduct(id("medium_hc"));
    ASSERT_NE(product, nullptr);
    struct Case {
        std::string productId;
        std::string shown;
    };
    const Case cases[] = {{id("medium_hc"), product->localizedPriceString},
                          {"none", Localizer::text("BUY_BUTTON")},
                          {id("no_such_product"), Localizer::text("BUY_BUTTON")}};
    for (const Case& c : cases) {
        // Sets the id directly instead of going through ChangeProductID(), which would replace an
        // id missing from its table with the key's own.
        p->ProductID(c.productId);
        p->UpdateText();
        EXPECT_EQ(label->text(), c.shown) << c.productId;
    }
    // Guards the first case: with an empty store price, a blank label would pass as correct.
    EXPECT_FALSE(product->localizedPriceString.empty());
}

// The flag IsRestore goes up inside the call and comes down when the restore ends, whether it
// succeeded or failed.
TEST_F(Purchasers, ARestoreEndsWithItsNoticeAndAFailedOneWithTheFailurePopup) {
    shop->RestorePurchases();
    EXPECT_TRUE(shop->IsRestore);
    stepFrames(3);
    EXPECT_FALSE(shop->IsRestore);
    EXPECT_TRUE(popupShown("RestorePopup")) << "the player is told the restore ran";
    closePopup();

    shop->RestorePurchases();
    // Reports the failure by hand before any frame is stepped, so it arrives ahead of the store's
    // own reply. The frames at the end of the test give that reply time to pass.
    shop->RestoreFinished(false);
    EXPECT_FALSE(shop->IsRestore);
    EXPECT_TRUE(popupShown("RestoreFailedPopup"));
    stepFrames(3);
}

TEST_F(Purchasers, ARestoreBeforeTheStoreIsUpShowsTheNotInitialisedPopup) {
    // Takes the store down again after the fixture started it. The assertion below confirms the
    // shop notices, as the refusal depends on it.
    Store::resetForTests();
    ASSERT_FALSE(shop->IsInitialized());
    shop->RestorePurchases();
    EXPECT_FALSE(shop->IsRestore);
    EXPECT_TRUE(popupShown("NotInitializedPopup"));
}

// Gems and coins close the chest details when the shop opens on them, while KEYS_A and crystals
// leave them open.
TEST_F(Purchasers, OpeningTheShopOnAnotherCurrencyLeavesTheChestDetailsOpen) {
    GameObject* detailsObject = GameObject::create("ChestDetails");
    detailsObject->setActive(false);
    auto* details = detailsObject->addComponent<ChestDetailsPanelHandler>();
    GameObject* panelObject = GameObject::create("ShopPanel");
    auto* panel = panelObject->addComponent<ShopPanelHandler>();
    panel->chestDetailsPanel = details;
    struct Case {
        GameCurrency currency;
        bool detailsStayOpen;
    };
    for (const Case c : {Case{GameCurrency::KEYS_A, true}, Case{GameCurrency::CRYSTALS, true}, Case{GameCurrency::GEMS, false},
                         Case{GameCurrency::COINS, false}}) {
        // Reopened for each case, because an earlier one may have closed the panel and a later
        // check for an open panel would then fail.
        detailsObject->setActive(true);
        panel->OpenShop(c.currency);
        EXPECT_EQ(detailsObject->activeSelf(), c.detailsStayOpen) << static_cast<int>(c.currency);
    }
}

} // namespace
} // namespace hm::game::test
