// The store front: catalogue, prices, the grant of each reported purchase, its record and save.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "tests/game/shop/ShopTestSupport.h"

namespace hm::game::test {
namespace {

class ShopManagerTest : public ShopFixture {};

TEST_F(ShopManagerTest, CatalogueIdsWithAndWithoutThePrefixBecomePrefixAndSuffix) {
    startShop();
    const std::vector<Store::Product> products = Store::products();
    ASSERT_EQ(products.size(), 16u);
    for (const Store::Product& p : products) {
        EXPECT_EQ(p.id.rfind(ShopManager::GetProductIdPrefix(), 0), 0u) << p.id;
        EXPECT_EQ(p.id.find(ShopManager::GetProductIdPrefix(), 1), std::string::npos) << p.id;
    }
    EXPECT_NE(shop->GetProduct(id("small_hc")), nullptr) << "written without the prefix";
    EXPECT_NE(shop->GetProduct(id("medium_hc")), nullptr) << "written with it";
    EXPECT_EQ(shop->GetProduct(id("subscription.vip"))->type, Store::ProductType::Subscription);
    EXPECT_FLOAT_EQ(shop->GetProductLocalizedPrice("medium_hc"), 4.99f);
    EXPECT_EQ(shop->GetLocalizedPriceString("medium_hc", nullptr), "$4.99");
    EXPECT_FLOAT_EQ(shop->GetProductLocalizedPrice("cheap_ofer"), 0.0f);
}

TEST_F(ShopManagerTest, ThePurchaseIsGrantedOnceRecordedWithItsDollarPriceAndConfirmedAfterTheSave) {
    startShop();
    const int gems = gd->getGems();
    buy("medium_hc", {"GemsPackMedium"});
    EXPECT_EQ(gd->getGems(), gems + 550);
    EXPECT_FALSE(shop->IsPurchase);
    EXPECT_EQ(shop->GetPotencialPurchaseOffer(), nullptr);
    EXPECT_TRUE(profile().currentOfferItems.empty());
    ASSERT_EQ(gd->GetVerifiedPurchasesIds(), std::vector<std::string>{"medium_hc"});
    EXPECT_NEAR(gd->GetVerifiedPurchasesDollarsPrices()[0], 4.99f, 1e-4);
    ASSERT_EQ(Store::unconfirmedPurchases().size(), 1u) << "not confirmed before its grant is saved";
    settle();
    EXPECT_TRUE(Store::unconfirmedPurchases().empty());
    EXPECT_EQ(profile().grantedPurchaseTransactionIds.size(), 1u);
}

TEST_F(ShopManagerTest, TwoReportsWithinASecondShareOneSaveASecondAfterTheFirst) {
    startShop();
    buy("small_hc", {"GemsPackSmall"});
    ASSERT_TRUE(shop->isSaveScheduled());
    const double due = shop->saveDueAt();
    EXPECT_NEAR(due - Time::unscaledTimeAsDouble(), 1.0, 0.1);
    buy("large_hc", {"GemsPackLarge"});
    EXPECT_DOUBLE_EQ(shop->saveDueAt(), due) << "the second report schedules no save of its own";
    EXPECT_EQ(shop->awaitingConfirmation(), 2u);
    while (Time::unscaledTimeAsDouble() + 0.03 < due) {
        stepFrames(1);
        ASSERT_EQ(Store::unconfirmedPurchases().size(), 2u);
    }
    settle();
    EXPECT_TRUE(Store::unconfirmedPurchases().empty()) << "one save wrote both and the store heard of both";
}

TEST_F(ShopManagerTest, PreregistrationOnlyRaisesItsFlag) {
    startShop();
    const int gems = gd->getGems();
    buy("preregistration_rewards", {});
    EXPECT_TRUE(gd->getPreregistrationRewardPending());
    EXPECT_TRUE(gd->GetVerifiedPurchasesIds().empty());
    EXPECT_EQ(gd->getGems(), gems);
    EXPECT_TRUE(Store::unconfirmedPurchases().empty()) << "complete at once";
}

TEST_F(ShopManagerTest, TheSameProductTwiceKeepsOneEntryWithItsFirstPrice) {
    startShop();
    buy("small_hc", {"GemsPackSmall"});
    settle();
    // The medium pack's worth changes the dollar rate: the second purchase would be dearer.
    ShopItem::load("GemsPackMedium")->ValueInCents = 998;
    buy("small_hc", {"GemsPackSmall"});
    settle();
    ASSERT_EQ(gd->GetVerifiedPurchasesIds().size(), 1u);
    EXPECT_NEAR(gd->GetVerifiedPurchasesDollarsPrices()[0], 1.99f, 1e-4);
}

TEST_F(ShopManagerTest, TheAverageUsesTheFiveNewestUsablePrices) {
    startShop();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        std::vector<float> prices;
        float average;
    };
    for (const Case& c : std::vector<Case>{{{}, 0.0f},
                                           {{2, 4}, 3.0f},
                                           {{100, 1, 2, 3, 4, 5}, 3.0f},
                                           {{1, 2, nan, 3, inf, 4, 5}, 3.0f},
                                           {{nan}, 0.0f}}) {
        profile().verifiedPurchasesDollarPrices = c.prices;
        profile().verifiedPurchasesIds.assign(c.prices.size(), "x");
        EXPECT_FLOAT_EQ(shop->GetAverageDollarPurchaseCost(), c.average) << c.prices.size();
    }
}

TEST_F(ShopManagerTest, WithoutAMediumPackPriceTheRateIsTheConfiguredDefault) {
    startShop(R"({"Shop": {"DefaultDollarRate": "0.5"}})");
    EXPECT_NEAR(shop->GetLocalCurrencyToDollarConversionRate(), 1.0f, 1e-4) << "4.99 for a pack worth 499 cents";
    // A store that sells no medium pack.
    Store::initialize({{id("small_hc"), Store::ProductType::Consumable}}, shop);
    stepFrames(2);
    ASSERT_TRUE(shop->IsInitialized());
    EXPECT_FLOAT_EQ(shop->GetLocalCurrencyToDollarConversionRate(), 0.5f);
    EXPECT_TRUE(std::isfinite(shop->GetProductDollarPrice(id("small_hc"))));
}

TEST_F(ShopManagerTest, APurchaseLeftUnconfirmedIsGrantedOnceAtTheNextStart) {
    startShop();
    const int gems = gd->getGems();
    buy("medium_hc", {"GemsPackMedium"});
    ASSERT_EQ(gd->getGems(), gems + 550);
    ASSERT_EQ(Store::unconfirmedPurchases().size(), 1u);
    // Stopped before the save: the grant never reached the disk, the purchase is still the store's.
    PlayerData& p = profile();
    p.gems -= 550;
    p.grantedPurchaseTransactionIds.clear();
    p.verifiedPurchasesIds.clear();
    p.verifiedPurchasesDollarPrices.clear();
    p.currentOfferName = "GEMS_OFFER";
    p.currentOfferItems = {"GemsPackMedium"};
    restartShop();
    EXPECT_EQ(gd->getGems(), gems + 550) << "granted from the offer the profile kept";
    EXPECT_EQ(gd->GetVerifiedPurchasesIds(), std::vector<std::string>{"medium_hc"});
    settle();
    EXPECT_TRUE(Store::unconfirmedPurchases().empty());

    // Saved and confirmed: a further start grants nothing more.
    restartShop();
    settle();
    EXPECT_EQ(gd->getGems(), gems + 550);
}

TEST_F(ShopManagerTest, AReportAlreadyGrantedIsConfirmedWithoutASecondGrant) {
    startShop();
    const int gems = gd->getGems();
    buy("medium_hc", {"GemsPackMedium"});
    // Saved with its transaction id, but the store never heard it was done.
    profile().currentOfferName = "GEMS_OFFER";
    profile().currentOfferItems = {"GemsPackMedium"};
    restartShop();
    settle();
    EXPECT_EQ(gd->getGems(), gems + 550);
    EXPECT_TRUE(Store::unconfirmedPurchases().empty());
}

TEST_F(ShopManagerTest, AConsumableWithNoKnownOfferStaysWithTheStore) {
    startShop();
    const int gems = gd->getGems();
    buy("medium_hc", {"GemsPackMedium"});
    profile().gems -= 550;
    profile().grantedPurchaseTransactionIds.clear();
    // The profile kept no offer for it.
    restartShop();
    settle();
    EXPECT_EQ(gd->getGems(), gems);
    EXPECT_EQ(Store::unconfirmedPurchases().size(), 1u) << "nothing is confirmed without its grant";
}

TEST_F(ShopManagerTest, AReceiptThatDoesNotCheckOutIsNeverGranted) {
    startShop();
    const int gems = gd->getGems();
    Store::Product forged = *shop->GetProduct(id("medium_hc"));
    forged.transactionId = "HS.1.forged";
    forged.receipt = R"({"Store":"HollowStore","ProductID":")" + forged.id +
                     R"(","TransactionID":"HS.1.forged","PurchaseTime":1,"Signature":"00"})";
    shop->IsPurchase = true;
    shop->GeneratePotencialPurchaseOffer("medium_hc", forged.id, nullptr);
    EXPECT_EQ(shop->ProcessPurchase(forged), Store::ProcessingResult::Pending);
    EXPECT_EQ(gd->getGems(), gems);
    EXPECT_TRUE(gd->GetVerifiedPurchasesIds().empty());
}

TEST_F(ShopManagerTest, ANonConsumableReportedWhileNothingIsBoughtIsGrantedAsARestore) {
    startShop();
    Store::recordAnswer(Store::Answer::Buy);
    shop->InitiatePurchaseOnShopManager(*shop->GetProduct(id("welcome_offer_big")));
    stepFrames(2);
    EXPECT_NE(std::find(gd->GetRestoredPurchasesIds().begin(), gd->GetRestoredPurchasesIds().end(), "welcome_offer_big"),
              gd->GetRestoredPurchasesIds().end());
    EXPECT_TRUE(gd->ShouldMakeNewSpecialOfferForRestore());
    EXPECT_TRUE(profile().boughtSkillsIds.end() !=
                std::find(profile().boughtSkillsIds.begin(), profile().boughtSkillsIds.end(), "CHARACTER_SHOTGUN"))
        << "the offer's one-time good is granted";
    settle();
    EXPECT_TRUE(Store::unconfirmedPurchases().empty());
}

TEST_F(ShopManagerTest, ARestoreGrantsTheOneTimeGoodsOfOwnedProductsAgain) {
    startShop();
    Store::recordAnswer(Store::Answer::Buy);
    shop->InitiatePurchaseOnShopManager(*shop->GetProduct(id("welcome_offer_big")));
    stepFrames(2);
    settle();
    // A new install of the same store account: the profile starts again.
    profile().boughtSkillsIds.clear();
    profile().restoredPurchasesIds.clear();
    profile().grantedPurchaseTransactionIds.clear();
    restartShop();
    const int gems = gd->getGems();
    shop->RestorePurchases();
    EXPECT_TRUE(shop->IsRestore);
    stepFrames(2);
    EXPECT_FALSE(shop->IsRestore);
    const auto& bought = profile().boughtSkillsIds;
    EXPECT_NE(std::find(bought.begin(), bought.end(), "CHARACTER_SHOTGUN"), bought.end());
    EXPECT_EQ(gd->GetRestoredPurchasesIds(), std::vector<std::string>{"welcome_offer_big"});
    settle();
    EXPECT_EQ(gd->getGems(), gems) << "only the one-time goods come back, never the offer's currency";
}

TEST_F(ShopManagerTest, ASpecialOfferGrantCarriesItsLabelAndEventWithoutMarkingTheSharedItems) {
    startShop();
    offers->CoinsItems = {ShopOffer::shared(ShopItem::load("CoinsL"))};
    offers->GemsItems = {ShopOffer::shared(ShopItem::load("GemsOfferS"))};
    offers->ChestsItems = {ShopOffer::shared(ShopItem::load("ChestRare"))};
    auto special = offers->GenerateNewSpecialOffer(false);
    ASSERT_TRUE(special);
    // The special tile's grant.
    shop->IsPurchase = true;
    shop->GeneratePotencialPurchaseOffer(special->TransactionIdSuffix(), id(special->TransactionIdSuffix()), &*special);
    shop->ConsumeItems(*shop->GetProduct(id(special->TransactionIdSuffix())), special->ShopItems, "IAP");
    stepFrames(1);
    auto given = events("economy.currencyGiven");
    ASSERT_EQ(given.size(), 2u) << "gems and coins of a special offer are reported";
    EXPECT_EQ(given[0].payload["source"], "IAP");
    EXPECT_EQ(given[1].payload["source"], "IAP");
    // A gem pack that shares nothing with the offer's label: granted later, reported as its own.
    shop->ResetPotencialPurchaseOffer(false);
    shop->ConsumeItems({ShopOffer::shared(ShopItem::load("GemsOfferS"))}, "", false);
    stepFrames(1);
    EXPECT_EQ(events("economy.currencyGiven").size(), 2u) << "the shared item was not switched to sending events";
    EXPECT_EQ(ShopItem::load("GemsOfferS")->PurchaseSource, "Purchase");
}

TEST_F(ShopManagerTest, AFailedPurchaseClearsThePendingOffer) {
    startShop();
    shop->IsPurchase = true;
    shop->GeneratePotencialPurchaseOffer("medium_hc", id("medium_hc"), nullptr);
    shop->SavePotencialPurchaseOffer("GEMS_OFFER", {ShopOffer::shared(ShopItem::load("GemsPackMedium"))});
    Store::recordAnswer(Store::Answer::Cancel);
    shop->InitiatePurchaseOnShopManager(*shop->GetProduct(id("medium_hc")));
    stepFrames(2);
    EXPECT_FALSE(shop->IsPurchase);
    EXPECT_EQ(shop->GetPotencialPurchaseOffer(), nullptr);
    EXPECT_TRUE(profile().currentOfferItems.empty());
}

TEST_F(ShopManagerTest, APurchaseReportedDuringAMissionWaitsForTheMenu) {
    startShop();
    shop->sceneAssignedToTheShop = {"MainMenu"};
    const int gems = gd->getGems();
    buy("medium_hc", {"GemsPackMedium"});
    EXPECT_EQ(gd->getGems(), gems) << "not granted against the mission's panels";
    EXPECT_EQ(shop->deferredReports(), 1u);
    EXPECT_EQ(gd->getSessionData().levelReturnState, LevelEndState::STATE_CANCELLED);
    // The menu is up.
    shop->sceneAssignedToTheShop = {SceneManager::getActiveScene().name()};
    stepFrames(1);
    EXPECT_EQ(gd->getGems(), gems + 550);
    EXPECT_EQ(shop->deferredReports(), 0u);
    settle();
    EXPECT_TRUE(Store::unconfirmedPurchases().empty());
}

TEST_F(ShopManagerTest, NoShopBeforeTheFirstMissionIsPlayedThrough) {
    startChests();
    gd->tutorialFirstGameplayCompleted(false);
    GameObject::create("ShopManager")->addComponent<ShopManager>();
    stepFrames(1);
    EXPECT_EQ(ShopManager::Instance(), nullptr);
    EXPECT_FALSE(Store::isInitialized());
}

} // namespace
} // namespace hm::game::test
