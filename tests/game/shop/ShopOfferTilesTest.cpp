// The offers beyond the random special offer (welcome, custom, achievement), the doubled offer,
// the offer tiles' periods, prices and grants, and the offer popup.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/core/Utils.h"
#include "game/menus/popups/PopupHandler.h"
#include "game/progression/chests/ChestOpeningPanelHandler.h"
#include "game/shop/ShopAchievementOfferTileHandler.h"
#include "game/shop/ShopAchievementTileEnabler.h"
#include "game/shop/ShopCustomOfferTileHandler.h"
#include "game/shop/ShopDoubleOfferPopup.h"
#include "game/shop/ShopOfferPopupHandler.h"
#include "game/shop/ShopPurchaser.h"
#include "game/shop/ShopSpecialOfferItemHandler.h"
#include "game/shop/ShopSpecialOfferTileHandler.h"
#include "content/scenes/ChestPanels.h"
#include "content/scenes/SceneUi.h"
#include "tests/game/shop/ShopTestSupport.h"

namespace hm::game::test {
namespace {

class Offers : public ShopFixture {
protected:
    static ShopOffer::Item item(const std::string& label, int coins, int gems, const std::string& chest = {},
                                std::vector<std::string> cards = {}) {
        auto i = std::make_unique<ShopItem>();
        i->Name = label;
        i->CoinsAmount = coins;
        i->GemsAmount = gems;
        i->Chest = chest;
        i->SkillCards = std::move(cards);
        return ShopOffer::owned(std::move(i));
    }
    static bool has(const std::vector<std::string>& list, const std::string& s) {
        return std::find(list.begin(), list.end(), s) != list.end();
    }
};

TEST_F(Offers, TheWelcomeOfferIsOfferedUntilItIsSeenBoughtOrRestored) {
    startShop();
    struct Case {
        const char* list;  // which profile list holds "welcome_offer"
        bool offered;
    };
    for (const Case c : {Case{"", true}, Case{"seen", false}, Case{"bought", false}, Case{"restored", false}}) {
        profile().seenSpecialOfferIds.clear();
        profile().verifiedPurchasesIds.clear();
        profile().verifiedPurchasesDollarPrices.clear();
        profile().restoredPurchasesIds.clear();
        const std::string list = c.list;
        if (list == "seen") profile().seenSpecialOfferIds.push_back("welcome_offer");
        if (list == "bought") {
            profile().verifiedPurchasesIds.push_back("welcome_offer");
            profile().verifiedPurchasesDollarPrices.push_back(4.99f);
        }
        if (list == "restored") profile().restoredPurchasesIds.push_back("welcome_offer");
        const std::optional<ShopOffer> offer = offers->GenerateSpecialOffer();
        ASSERT_TRUE(offer.has_value()) << list;
        EXPECT_EQ(offer->TransactionIdSuffix() == "welcome_offer", c.offered) << list;
        if (!c.offered) {
            EXPECT_EQ(offer->TransactionIdSuffix().rfind("spe_off_", 0), 0u) << "the random special offer instead";
            EXPECT_EQ(offer->Name, "SPECIAL_OFFER");
        }
    }
}

TEST_F(Offers, TheCustomOfferIsTheBigWelcomeOfferUntilTakenThenACardBundle) {
    startShop();
    std::optional<ShopOffer> offer = offers->GenerateCustomOffer();
    ASSERT_TRUE(offer.has_value());
    EXPECT_EQ(offer->TransactionIdSuffix(), "welcome_offer_big");
    profile().seenSpecialOfferIds.push_back("welcome_offer_big");
    offer = offers->GenerateCustomOffer();
    if (offer) {
        EXPECT_NE(offer->TransactionIdSuffix(), "welcome_offer_big");
        EXPECT_FALSE(profile().savedCardsBundleOfferIdSuffix.empty()) << "a new bundle is kept for the next visit";
        offers->ClearShopCardsOffer();
        EXPECT_TRUE(profile().savedCardsBundleOfferIdSuffix.empty());
    }
}

TEST_F(Offers, AnAchievementOfferWithoutItsRemoteResourceFallsBackToItsDefaults) {
    startShop();
    const ShopOffer offer = offers->GenerateAchievementOffer("AchievementOfferNobodyConfigured");
    EXPECT_EQ(offer.TransactionIdSuffix(), "spe_off_s");
    ASSERT_EQ(offer.ShopItems.size(), 3u);
    for (const ShopOffer::Item& i : offer.ShopItems) EXPECT_EQ(i->name(), "CoinsL");
    EXPECT_EQ(offer.DiscountPercentage, 50);
    EXPECT_EQ(offer.Name, Localizer::text("SPECIAL_OFFER"));
    EXPECT_EQ(offer.AchievementOfferId, "AchievementOfferNobodyConfigured");
    EXPECT_TRUE(offer.Rendered3DPrefabName.empty());
}

TEST_F(Offers, DoublingGivesTwiceTheCurrenciesAndTheChestTwiceWhileTheShownOfferKeepsItsAmounts) {
    startShop();
    ShopOffer bought;
    bought.Name = "SPECIAL_OFFER";
    bought.TransactionIdSuffix("spe_off_m");
    bought.ShopItems = {item("Coins", 500, 0), item("Gems", 0, 100), item("Chest", 0, 0, "RARE_CHEST")};
    // The tile that showed the offer.
    GameObject* go = GameObject::create("Item");
    auto* shown = go->addComponent<ShopSpecialOfferItemHandler>();
    shown->CurrencyAmountText = GameObject::create("Amount", go->transform())->addComponent<Text>();
    shown->SetShopItem(bought.ShopItems[0]);
    ASSERT_EQ(shown->CurrencyAmountText->text(), "500 ");

    const ShopOffer doubled = ShopDoubleOfferPopup::Double(bought);
    EXPECT_TRUE(doubled.isDoubled);
    EXPECT_EQ(doubled.TransactionIdSuffix(), "spe_off_m") << "sold as the same product";
    int coins = 0, gems = 0, chests = 0;
    for (const ShopOffer::Item& i : doubled.ShopItems) {
        coins += i->CoinsAmount;
        gems += i->GemsAmount;
        chests += i->Chest.empty() ? 0 : 1;
    }
    EXPECT_EQ(coins, 1000);
    EXPECT_EQ(gems, 200);
    EXPECT_EQ(chests, 2);
    EXPECT_EQ(bought.ShopItems[0]->CoinsAmount, 500);
    EXPECT_EQ(bought.ShopItems[1]->GemsAmount, 100);
    EXPECT_EQ(bought.ShopItems.size(), 3u);
    EXPECT_EQ(shown->CurrencyAmountText->text(), "500 ");
    // The doubled items keep their asset names, so a saved pending offer still names them.
    EXPECT_EQ(doubled.ShopItems[0]->name(), bought.ShopItems[0]->name());
}

TEST_F(Offers, APeriodRollsToItsLastWholeMultiple) {
    const std::int64_t D = 86400;
    const std::int64_t start = 1'750'000'000;
    struct Case {
        std::int64_t elapsed;
        std::int64_t newStartAgo;
    };
    for (const Case c : {Case{D, 0}, Case{D + 5, 5}, Case{3 * D + 100, 100}, Case{2 * D - 1, D - 1}}) {
        const std::int64_t now = start + c.elapsed;
        EXPECT_EQ(ShopTileOffer::rolledTimestamp(start, D, now), now - c.newStartAgo) << c.elapsed;
    }
}

TEST_F(Offers, TheCardLayoutNeedsCardsOnTheFirstThreeItems) {
    struct Case {
        std::vector<bool> cards;
        bool cardLayout;
    };
    const Case cases[] = {{{true, true, true}, true},
                          {{true, true, true, false}, true},
                          {{true, false, true}, false},
                          {{true, true}, false},
                          {{false, true, true, true}, false}};
    for (const Case& c : cases) {
        ShopOffer offer;
        for (bool withCards : c.cards)
            offer.ShopItems.push_back(item("i", 100, 0, {}, withCards ? std::vector<std::string>{"SKILL_TURRET 5"}
                                                                      : std::vector<std::string>{}));
        EXPECT_EQ(ShopCustomOfferTileHandler::usesCardLayout(offer), c.cardLayout) << c.cards.size();
    }
}

// A special-offer tile with its purchaser, double-offer popup and chest panel, as the shop has it.
class OfferTile : public Offers {
protected:
    void make() {
        chestPanel = content::buildChestOpeningPanel(content::ui::canvas("Canvas", 0));
        shop->ChestOpeningPanel = chestPanel;
        GameObject* popupObject = GameObject::create("DoubleOfferPopup");
        popupObject->setActive(false);
        doublePopup = popupObject->addComponent<ShopDoubleOfferPopup>();
        doublePopup->activePurchaser = popupObject->addComponent<ShopPurchaser>();
        GameObject* go = GameObject::create("SpecialOfferTile");
        go->setActive(false);
        tile = go->addComponent<ShopSpecialOfferTileHandler>();
        tile->activePurchaser = go->addComponent<ShopPurchaser>();
        tile->TimeLeftText = GameObject::create("TimeLeft", go->transform())->addComponent<Text>();
        tile->BuyNowForText = GameObject::create("Price", go->transform())->addComponent<Text>();
        tile->ChestOpeningPanel = chestPanel;
        tile->doublePopup = doublePopup;
        Ref<ShopSpecialOfferTileHandler> ref(tile);
        tile->activePurchaser->OnPurchaseComplete.add([ref](const ShopPurchaser::Product&) {
            if (ref) ref->SpecialOfferPurchaseCompleted();
        });
        go->setActive(true);
        stepFrames(2);
    }
    // The buy button: the tile's part, then the purchaser's.
    void buyShownOffer() {
        Store::recordAnswer(Store::Answer::Buy);
        tile->ButtonBuyClicked();
        tile->activePurchaser->BuyProduct();
        stepFrames(3);
    }
    ChestOpeningPanelHandler* chestPanel = nullptr;
    ShopDoubleOfferPopup* doublePopup = nullptr;
    ShopSpecialOfferTileHandler* tile = nullptr;
};

TEST_F(OfferTile, ADurationOfMinusOneShowsNoCountdown) {
    startShop(R"({"SpecialOffer": {"SpecialOfferDurationSeconds": "-1"}})");
    make();
    EXPECT_EQ(tile->Duration, -1);
    EXPECT_FALSE(tile->TimeLeftText->gameObject()->activeSelf());
    const std::int64_t start = gd->SpecialOfferTimestamp();
    stepFrames(3);
    EXPECT_EQ(gd->SpecialOfferTimestamp(), start) << "no rotation either";
}

TEST_F(OfferTile, TheCountdownShowsTheTimeLeft) {
    startShop();
    make();
    ASSERT_TRUE(tile->TimeLeftText->gameObject()->activeSelf());
    stepFrames(1);
    EXPECT_NE(tile->TimeLeftText->text().find(Utils::timeInSecondsToHMS(tile->RemainingTime(), false)), std::string::npos)
        << tile->TimeLeftText->text();
}

TEST_F(OfferTile, BuyingTheWelcomeOfferQueuesNoDoubleOffer) {
    startShop();
    make();
    ASSERT_TRUE(tile->displayedOffer.has_value());
    ASSERT_EQ(tile->displayedOffer->TransactionIdSuffix(), "welcome_offer");
    buyShownOffer();
    EXPECT_TRUE(has(profile().verifiedPurchasesIds, "welcome_offer"));
    EXPECT_TRUE(has(profile().seenSpecialOfferIds, "welcome_offer"));
    EXPECT_TRUE(chestPanel->gameObject()->activeSelf()) << "the welcome offer's chest opens";
    EXPECT_EQ(chestPanel->ActionAfterAllChestsOpened.count(), 0u);
    EXPECT_FALSE(tile->offerToDouble.has_value());
    chestPanel->ClosePanel();
    EXPECT_FALSE(doublePopup->gameObject()->activeSelf());
    EXPECT_NE(tile->displayedOffer->TransactionIdSuffix(), "welcome_offer") << "the tile moved on";
    settle();
}

TEST_F(OfferTile, BuyingASpecialOfferQueuesTheDoubleOfferUntilTheChestsAreOpened) {
    startShop();
    profile().seenSpecialOfferIds.push_back("welcome_offer");
    make();
    ASSERT_TRUE(tile->displayedOffer.has_value());
    const std::string suffix = tile->displayedOffer->TransactionIdSuffix();
    ASSERT_EQ(suffix.rfind("spe_off_", 0), 0u);
    buyShownOffer();
    EXPECT_TRUE(has(profile().verifiedPurchasesIds, suffix));
    ASSERT_TRUE(chestPanel->gameObject()->activeSelf()) << "the offer's chest opens";
    EXPECT_EQ(chestPanel->ActionAfterAllChestsOpened.count(), 1u);
    EXPECT_FALSE(doublePopup->gameObject()->activeSelf()) << "not before the chests are opened";
    chestPanel->ClosePanel();
    EXPECT_TRUE(doublePopup->gameObject()->activeSelf());
    EXPECT_EQ(doublePopup->gameObject()->name(), ShopDoubleOfferPopup::kPopupId);
    ASSERT_TRUE(doublePopup->doubledOffer.has_value());
    EXPECT_EQ(doublePopup->doubledOffer->TransactionIdSuffix(), suffix);
    EXPECT_EQ(doublePopup->activePurchaser->ProductID(), id(suffix));
    EXPECT_EQ(chestPanel->ActionAfterAllChestsOpened.count(), 0u) << "shown once";
    settle();
}

TEST_F(OfferTile, ACompletionForAnotherProductGrantsNothing) {
    startShop();
    make();
    const int coins = gd->getCoins();
    ASSERT_TRUE(tile->displayedOffer.has_value());
    shop->GeneratePotencialPurchaseOffer("spe_off_xl", id("spe_off_xl"), &*tile->displayedOffer);
    Store::Product other;
    other.id = id("medium_hc");
    shop->SetPurchaseArgs(other);
    tile->SpecialOfferPurchaseCompleted();
    EXPECT_EQ(gd->getCoins(), coins);
    EXPECT_TRUE(profile().verifiedPurchasesIds.empty());
}

TEST_F(Offers, TheAchievementTileSavesItsPendingOfferBeforeThePurchaseStarts) {
    startShop();
    gd->CurrentlyDisplayedAchievementOffer("AchievementOfferChapter3");
    gd->AchievementOfferTimestamp(Utils::getSystemTimestamp());
    GameObject* go = GameObject::create("AchievementOfferTile");
    go->setActive(false);
    auto* tile = go->addComponent<ShopAchievementOfferTileHandler>();
    tile->activePurchaser = go->addComponent<ShopPurchaser>();
    go->setActive(true);
    stepFrames(1);
    tile->Show("AchievementOfferChapter3");
    ASSERT_TRUE(tile->displayedOffer.has_value());
    tile->ButtonBuyClicked();
    EXPECT_EQ(profile().currentOfferName, ShopAchievementOfferTileHandler::kPendingOfferName);
    // The chapter's remote offer: coins, gems and a rare chest.
    const std::vector<std::string> items{"CoinsL", "GemsOfferS", "ChestRare"};
    EXPECT_EQ(profile().currentOfferItems, items);

    // The game stops before the store reports: the next start rebuilds the offer from the profile.
    restartShop();
    ASSERT_EQ(shop->GetPotencialPurchaseOffer(), nullptr);
    shop->GeneratePotencialPurchaseOffer("spe_off_s", id("spe_off_s"), nullptr);
    const PotentialPurchaseOffer* pending = shop->GetPotencialPurchaseOffer();
    ASSERT_NE(pending, nullptr);
    ASSERT_EQ(pending->Offer.ShopItems.size(), 3u);
    for (size_t k = 0; k < items.size(); ++k) EXPECT_EQ(pending->Offer.ShopItems[k]->name(), items[k]);
}

TEST_F(Offers, TheAchievementTileHidesAnOfferAlreadySeenAndClearsIt) {
    startShop();
    gd->CurrentlyDisplayedAchievementOffer("AchievementOfferChapter3");
    gd->AddSeenSpecialOfferId("AchievementOfferChapter3");
    GameObject* content = GameObject::create("Content");
    auto* strip = RectTransform::require(content);
    strip->setSizeDelta(Vector2(1000, 300));
    GameObject* go = GameObject::create("AchievementOfferTile", content->transform());
    auto* rect = RectTransform::require(go);
    rect->setSizeDelta(Vector2(460, 300));
    auto* tile = go->addComponent<ShopAchievementOfferTileHandler>();
    tile->ScrollContent = strip;
    GameObject* panel = GameObject::create("ShopPanel");
    panel->setActive(false);
    auto* enabler = panel->addComponent<ShopAchievementTileEnabler>();
    enabler->ShopAchievementTile = tile;
    panel->setActive(true);
    EXPECT_TRUE(tile->isHidden);
    EXPECT_EQ(gd->CurrentlyDisplayedAchievementOffer(), "");
    EXPECT_FLOAT_EQ(strip->sizeDelta().x, 1000 - 480) << "the strip closes up";
}

class OfferPopup : public Offers {
protected:
    void make() {
        GameObject* go = GameObject::create("ShopOfferPopup");
        go->setActive(false);
        popup = go->addComponent<ShopOfferPopupHandler>();
        popup->MainObject = go;
        popup->ActivePurchaser = go->addComponent<ShopPurchaser>();
        popup->BuyNowForText = GameObject::create("Price", go->transform())->addComponent<Text>();
        Ref<ShopOfferPopupHandler> ref(popup);
        popup->ActivePurchaser->OnPurchaseComplete.add([ref](const ShopPurchaser::Product&) {
            if (ref) ref->PurchaseCompleted();
        });
        go->setActive(true);
        stepFrames(1);
    }
    ShopOfferPopupHandler* popup = nullptr;
};

TEST_F(OfferPopup, AnyPurchaseRestartsThePeriodAndMarksAnAchievementOfferSeenByBothIds) {
    startShop();
    make();
    gd->SpecialOfferTimestamp(1000);
    ShopOffer offer = offers->GenerateAchievementOffer("AchievementOfferChapter3");
    popup->SetDisplayedOffer(offer);
    Store::recordAnswer(Store::Answer::Buy);
    popup->ButtonBuyClicked();
    popup->ActivePurchaser->BuyProduct();
    stepFrames(3);
    EXPECT_EQ(gd->SpecialOfferTimestamp(), Utils::getSystemTimestamp());
    EXPECT_TRUE(has(profile().seenSpecialOfferIds, "AchievementOfferChapter3"));
    EXPECT_TRUE(has(profile().seenSpecialOfferIds, offer.TransactionIdSuffix()));
    EXPECT_FALSE(popup->gameObject()->activeSelf()) << "the popup closes after the purchase";
    settle();
}

TEST_F(OfferPopup, AnUnnamedOfferIsSavedAsCustomOfferAndAShownSuffixIsListedOnce) {
    startShop();
    make();
    ShopOffer offer;
    offer.TransactionIdSuffix("spe_off_l");
    offer.ShopItems.push_back(ShopOffer::shared(ShopItem::load("CoinsL")));
    popup->SetDisplayedOffer(offer);
    popup->SetDisplayedOffer(offer);
    EXPECT_EQ(std::count(profile().seenOfferPopups.begin(), profile().seenOfferPopups.end(), "spe_off_l"), 1);
    popup->ButtonBuyClicked();
    EXPECT_EQ(profile().currentOfferName, "CUSTOM_OFFER");
    EXPECT_EQ(profile().currentOfferItems, std::vector<std::string>{"CoinsL"});
    ASSERT_NE(shop->GetPotencialPurchaseOffer(), nullptr);
    EXPECT_EQ(shop->GetPotencialPurchaseOffer()->Offer.Name, "CUSTOM_OFFER");
}

// The price line asks the store six times, half a second of real time apart: a store that comes
// up within those three seconds prices the line, a later one does not.
struct PriceCase {
    float storeUpAfter;
    bool priced;
};

class PriceRetries : public OfferPopup, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(PriceRetries, ThePriceLineRetriesSixTimesHalfASecondApart) {
    const PriceCase c = GetParam();
    startChests();
    offers = GameObject::create("ShopOffersManager")->addComponent<ShopOffersManager>();
    make();
    ShopOffer offer;
    offer.TransactionIdSuffix("medium_hc");
    popup->SetDisplayedOffer(offer);
    EXPECT_EQ(popup->BuyNowForText->text(), Localizer::text("BUY_BUTTON"));
    stepSeconds(c.storeUpAfter);
    makeShop();
    stepSeconds(1.0f);
    const bool priced = popup->BuyNowForText->text() != Localizer::text("BUY_BUTTON");
    EXPECT_EQ(priced, c.priced) << popup->BuyNowForText->text();
}

INSTANTIATE_TEST_SUITE_P(StoreUpTimes, PriceRetries, ::testing::Values(PriceCase{1.2f, true}, PriceCase{3.2f, false}));

} // namespace
} // namespace hm::game::test
