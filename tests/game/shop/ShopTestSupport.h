#pragma once

// The profile hub with skills and tables (as the chest tests have them), the store stand-in, and
// the shop's two services on objects of their own, in a scene the shop counts as its own.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopOffersManager.h"
#include "platform/store/InAppStore.h"
#include "tests/game/progression/ChestTestSupport.h"

namespace hm::game::test {

class ShopFixture : public ChestFixture {
protected:
    using Store = platform::InAppStore;

    void SetUp() override {
        ChestFixture::SetUp();
        Store::resetForTests();
    }
    void TearDown() override {
        Store::resetForTests();
        ChestFixture::TearDown();
    }

    static std::string id(const std::string& suffix) { return ShopManager::GetProductIdPrefix() + suffix; }

    // The profile and skills, the offers manager and the store front, waiting for the store.
    void startShop(const std::string& overlay = {}) {
        startChests(overlay);
        offers = GameObject::create("ShopOffersManager")->addComponent<ShopOffersManager>();
        makeShop();
    }

    void makeShop() {
        GameObject* go = GameObject::create("ShopManager");
        go->setActive(false);
        shop = go->addComponent<ShopManager>();
        shop->sceneAssignedToTheShop = {SceneManager::getActiveScene().name()};
        go->setActive(true);
        ASSERT_EQ(ShopManager::Instance(), shop);
        stepFrames(2);
        ASSERT_TRUE(shop->IsInitialized());
    }

    // As the game stops and starts again: the store and the shop front are made anew (the profile
    // in memory stands for the one saved, which the tests check is written first).
    void restartShop() {
        if (GameObject* go = GameObject::find(Store::kObjectName)) destroyImmediate(go);
        if (shop) destroyImmediate(shop->gameObject());
        Store::resetForTests();
        makeShop();
    }

    // A buy button's part of a purchase: the pending offer (also in the profile) and the store.
    void buy(const std::string& suffix, const std::vector<std::string>& itemNames, const std::string& name = "GEMS_OFFER") {
        ShopOffer offer;
        offer.Name = name;
        offer.TransactionIdSuffix(suffix);
        for (const std::string& n : itemNames) offer.ShopItems.push_back(ShopOffer::shared(ShopItem::load(n)));
        shop->IsPurchase = true;
        shop->GeneratePotencialPurchaseOffer(suffix, id(suffix), &offer);
        shop->SavePotencialPurchaseOffer(offer.Name, offer.ShopItems);
        const ShopManager::Product* product = shop->GetProduct(id(suffix));
        ASSERT_NE(product, nullptr) << suffix;
        Store::recordAnswer(Store::Answer::Buy);
        shop->InitiatePurchaseOnShopManager(*product);
        stepFrames(2);
    }

    // Until the delayed save has been written and the store told.
    void settle() {
        for (int i = 0; i < 200 && (shop->isSaveScheduled() || shop->awaitingConfirmation() > 0); ++i) stepFrames(1);
        ASSERT_FALSE(shop->isSaveScheduled());
        ASSERT_EQ(shop->awaitingConfirmation(), 0u);
    }

    ShopOffersManager* offers = nullptr;
    ShopManager* shop = nullptr;
};

} // namespace hm::game::test
