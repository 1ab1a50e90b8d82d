// The shop's currency tiles: gem packs sold for real money, coins and keys bought with gems, and
// the key counters that wait for the live events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameCurrency.h"
#include "game/core/GameData.h"
#include "game/progression/KeysToLeftbarTransportHandler.h"
#include "game/shop/ShopCoinsForGemsTileHandler.h"
#include "game/shop/ShopGemsTileHandler.h"
#include "game/shop/ShopKeysForGemsTileHandler.h"
#include "game/shop/ShopKeysTilesHandler.h"
#include "game/shop/ShopPurchaser.h"
#include "tests/game/shop/ShopTestSupport.h"

namespace hm::game::test {
namespace {

// Starts the shop with no tiles. Tests build the tiles they need and set the gem balance directly;
// shortfalls collects what NotEnoughGems reports.
class CurrencyTiles : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        startShop();
        gd->NotEnoughGems.add([this](int missing) { shortfalls.push_back(missing); });
    }

    // The defaults leave the keys at zero for a coins exchange. The caller owns the item and gives
    // the tile its raw pointer, so the returned pointer has to live as long as the tile is used.
    static std::unique_ptr<ShopItem> exchangeItem(int gemsCost, int coins, CurrencyKeyDropdown keys = CurrencyKeyDropdown::KEYS_A,
                                                  int keysAmount = 0) {
        auto i = std::make_unique<ShopItem>();
        i->Name = "TEST_EXCHANGE";
        i->GemsCost = gemsCost;
        i->CoinsAmount = coins;
        i->KeysType = keys;
        i->KeysAmount = keysAmount;
        return i;
    }

    int keys(GameCurrency kind) const { return gd->getKeys(kind); }

    std::vector<int> shortfalls;
};

// Each tile is tried once with exactly its cost and once with less. The short cases expect the
// precise difference: 90 - 83 = 7 for coins, 50 - 1 = 49 for keys.
TEST_F(CurrencyTiles, AnExchangeAtExactlyItsCostLeavesNoGemsAndAShortOneSpendsNothing) {
    auto coinsItem = exchangeItem(90, 5000);
    auto keysItem = exchangeItem(50, 0, CurrencyKeyDropdown::KEYS_B, 5);
    auto* coinsTile = GameObject::create("CoinsTile")->addComponent<ShopCoinsForGemsTileHandler>();
    coinsTile->ShopItem = coinsItem.get();
    auto* keysTile = GameObject::create("KeysTile")->addComponent<ShopKeysForGemsTileHandler>();
    keysTile->ShopItem = keysItem.get();
    struct Case {
        const char* tile;
        int gems;
        bool bought;
    };
    for (const Case c : {Case{"coins", 90, true}, Case{"coins", 83, false}, Case{"keys", 50, true}, Case{"keys", 1, false}}) {
        const std::string tile = c.tile;
        profile().gems = c.gems;
        shortfalls.clear();
        // Read anew for each case, because what an earlier case bought stays in the profile.
        const int coins = gd->getCoins();
        const int keysB = keys(GameCurrency::KEYS_B);
        if (tile == "coins") coinsTile->ExchangeCurrency();
        else keysTile->ExchangeCurrency();
        if (c.bought) {
            EXPECT_EQ(gd->getGems(), 0) << tile;
            EXPECT_TRUE(shortfalls.empty()) << tile;
            EXPECT_EQ(gd->getCoins(), coins + (tile == "coins" ? 5000 : 0)) << tile;
            EXPECT_EQ(keys(GameCurrency::KEYS_B), keysB + (tile == "keys" ? 5 : 0)) << tile;
            EXPECT_TRUE(gd->isSavePending()) << tile;
        } else {
            const int cost = tile == "coins" ? 90 : 50;
            EXPECT_EQ(gd->getGems(), c.gems) << tile << ": nothing is spent";
            EXPECT_EQ(gd->getCoins(), coins) << tile;
            EXPECT_EQ(keys(GameCurrency::KEYS_B), keysB) << tile;
            EXPECT_EQ(shortfalls, std::vector<int>{cost - c.gems}) << tile << ": the exact shortfall";
        }
        stepFrames(1);
    }
}

// KEYS_ALL multiplies the goods, not the price: an amount of 5 gives five keys of each of the
// three kinds for a single payment of 140 gems, so 200 leaves 60. The icons count all keys
// together, 3 * 5 = 15.
TEST_F(CurrencyTiles, AllKeysGiveTheAmountOfEachKindAndFlyThreeTimesAsManyIcons) {
    auto all = exchangeItem(140, 0, CurrencyKeyDropdown::KEYS_ALL, 5);
    GameObject* bar = GameObject::create("KeysTransport");
    auto* transport = bar->addComponent<KeysToLeftbarTransportHandler>();
    transport->TransportTargetPosition = bar->transform();
    GameObject* go = GameObject::create("KeysAllTile");
    auto* tile = go->addComponent<ShopKeysForGemsTileHandler>();
    tile->ShopItem = all.get();
    RectTransform* label = RectTransform::create("Keys", go->transform());
    tile->KeysText = label->gameObject()->addComponent<Text>();
    // The tile looks up the transport and writes its label when it starts, so a frame must pass
    // before both are checked. No handler was assigned by hand.
    stepFrames(1);
    EXPECT_EQ(tile->TransportHandler.get(), transport) << "found in the scene";
    EXPECT_EQ(tile->KeysText->text(), "x5");
    profile().gems = 200;
    const int a = keys(GameCurrency::KEYS_A), b = keys(GameCurrency::KEYS_B), c = keys(GameCurrency::KEYS_C);
    tile->ExchangeCurrency();
    EXPECT_EQ(keys(GameCurrency::KEYS_A), a + 5);
    EXPECT_EQ(keys(GameCurrency::KEYS_B), b + 5);
    EXPECT_EQ(keys(GameCurrency::KEYS_C), c + 5);
    EXPECT_EQ(gd->getGems(), 60);
    // The tile fills in the count and the starting point of the flight at the exchange; the
    // transport was given just its target above.
    EXPECT_EQ(transport->NumberOfElements, 15);
    EXPECT_EQ(transport->TransportSourcePosition.get(), tile->KeysText->transform()) << "the icons start at the amount";
    struct Kind {
        CurrencyKeyDropdown kind;
        int flying;
    };
    // The same amount of 5 gives 5 icons for a single kind and 15 for all kinds.
    for (const Kind k : {Kind{CurrencyKeyDropdown::KEYS_A, 5}, Kind{CurrencyKeyDropdown::KEYS_ALL, 15}}) {
        ShopItem item;
        item.KeysType = k.kind;
        item.KeysAmount = 5;
        EXPECT_EQ(ShopKeysForGemsTileHandler::flyingCount(item), k.flying);
    }
}

// Follows a pack through a whole purchase: the button records what is about to be bought, the
// purchaser runs the store's dialogue, and its completion event calls the tile back. The gem
// balance at the end shows that these steps together grant the pack a single time.
TEST_F(CurrencyTiles, AGemPackPressRecordsAOneItemPendingOfferAndThePurchaseGrantsThePackOnce) {
    ShopItem* pack = ShopItem::load("GemsPackSmall");
    ASSERT_NE(pack, nullptr);
    GameObject* go = GameObject::create("GemsPackTile");
    // Kept inactive until the item, the product key and the label are assigned, since the tile
    // fills the label when it starts.
    go->setActive(false);
    auto* tile = go->addComponent<ShopGemsTileHandler>();
    tile->ShopItem = pack;
    auto* purchaser = go->addComponent<ShopPurchaser>();
    purchaser->packageKey = ShopPurchaser::ProductList::SMALL_HC;
    tile->CurrencyAmountText = RectTransform::create("Amount", go->transform())->gameObject()->addComponent<Text>();
    int completions = 0;
    // Connects purchaser and tile, which do not know each other here. The counter shows that a
    // purchase completes once, apart from the check on the gems.
    purchaser->OnPurchaseComplete.add([&](const ShopPurchaser::Product&) {
        ++completions;
        tile->PurchaseComplete();
    });
    go->setActive(true);
    stepFrames(1);
    EXPECT_EQ(tile->CurrencyAmountText->text(), std::to_string(pack->GemsAmount));

    // Must come before BuyProduct: it stores the pending offer. The pack is wrapped in an offer
    // with one item, and the offer's name and items are written to the profile as well.
    tile->ButtonBuyClicked();
    const PotentialPurchaseOffer* pending = shop->GetPotencialPurchaseOffer();
    ASSERT_NE(pending, nullptr);
    EXPECT_EQ(pending->Offer.TransactionIdSuffix(), "small_hc");
    EXPECT_EQ(pending->Offer.productTransactionIdSuffix, TransactionIDSuffix::small_hc);
    // The pending purchase carries the full product id, while the offer, and later the list of
    // verified purchases, use the bare suffix "small_hc".
    EXPECT_EQ(pending->Id, id("small_hc"));
    ASSERT_EQ(pending->Offer.ShopItems.size(), 1u);
    EXPECT_EQ(pending->Offer.ShopItems[0].get(), pack);
    EXPECT_EQ(profile().currentOfferName, "GEMS_OFFER");
    EXPECT_EQ(profile().currentOfferItems, std::vector<std::string>{"GemsPackSmall"});
    EXPECT_TRUE(shop->IsPurchase);

    const int gems = gd->getGems();
    // The store's answer is laid down in advance, so the purchase can finish without anyone at the
    // dialogue.
    Store::recordAnswer(Store::Answer::Buy);
    purchaser->BuyProduct();
    // The purchase is not complete when BuyProduct returns; frames and settle() let it run to its
    // end before the balance is read.
    stepFrames(3);
    settle();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(gd->getGems(), gems + pack->GemsAmount) << "the pack alone, once";
    EXPECT_EQ(gd->GetVerifiedPurchasesIds(), std::vector<std::string>{"small_hc"});
}

// Sets up a small scroll row: content 2000 wide, a key tile of 580 and a neighbour at x = 1000.
// Hiding the tile must close its gap, so the tests read the neighbour's position and the content's
// width.
class KeyCounters : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        startShop();
        RectTransform* contentRect = RectTransform::create("Content");
        contentRect->setSizeDelta(Vector2(2000, 300));
        content = contentRect;
        RectTransform* tileRect = RectTransform::create("KeysTile", contentRect);
        tileRect->setSizeDelta(Vector2(580, 320));
        // Stays inactive after SetUp, so a test can choose the level or the designer's switch
        // before the tile is first shown.
        tileRect->gameObject()->setActive(false);
        group = tileRect->gameObject()->addComponent<CanvasGroup>();
        counters = tileRect->gameObject()->addComponent<ShopKeysTilesHandler>();
        counters->CanvasGroupRef = group;
        counters->ScrollContent = contentRect;
        neighbour = RectTransform::create("Neighbour", contentRect);
        neighbour->setLocalPosition({1000, 0, 0});
        // Only elements listed here are moved when the tile hides or returns.
        counters->ElementsToMove = {neighbour};
        counters->KeyAValueTextRef = RectTransform::create("A", tileRect)->gameObject()->addComponent<Text>();
    }

    void setLevel(int level) { profile().level = level; }
    float neighbourX() const { return neighbour->localPosition().x; }

    RectTransform* content = nullptr;
    RectTransform* neighbour = nullptr;
    CanvasGroup* group = nullptr;
    ShopKeysTilesHandler* counters = nullptr;
};

// The designer's switch outranks the level: the counters stay hidden even at level 30. Calling
// ShowOrHideDependingOnRank again and again must not add up the shift.
TEST_F(KeyCounters, CountersHiddenByTheDesignerStayHiddenAtAnyLevelAndShiftTheNeighboursOnce) {
    counters->_disableByDesigner = true;
    counters->gameObject()->setActive(true);
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(group->blocksRaycasts);
    // The tile's width plus a spacing of 20, 600 in all. The neighbour goes from 1000 to 400 and
    // the content shrinks from 2000 to 1400.
    const float width = 580 + 20;
    for (int level : {1, 7, 30}) {
        setLevel(level);
        counters->ShowOrHideDependingOnRank();
        EXPECT_TRUE(counters->isHidden()) << level;
        EXPECT_EQ(group->alpha(), 0.0f) << level;
        EXPECT_FLOAT_EQ(neighbourX(), 1000 - width) << level << ": moved once, however often it is shown";
        EXPECT_FLOAT_EQ(content->sizeDelta().x, 2000 - width) << level;
    }
}

// Goes through the full cycle: hidden at level 2, shown again while locked, unlocked while hidden,
// then revealed. The shift made when hiding has to be undone exactly, ending at the original 1000
// and 2000.
TEST_F(KeyCounters, EventsUnlockedWhileHiddenShiftTheNeighboursBackAtTheNextShow) {
    setLevel(2);
    counters->gameObject()->setActive(true);
    counters->ShowOrHideDependingOnRank();
    const float width = 580 + 20;
    EXPECT_TRUE(counters->isHidden());
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(neighbourX(), 1000 - width);
    // Shown again while still locked: nothing moves twice.
    counters->gameObject()->setActive(false);
    counters->gameObject()->setActive(true);
    counters->ShowOrHideDependingOnRank();
    EXPECT_FLOAT_EQ(neighbourX(), 1000 - width);
    EXPECT_FALSE(group->interactable) << "a hidden tile takes no taps";

    // Takes the limit from the game data, so the test follows a changed unlock level as long as
    // that stays above the 2 used at the start.
    setLevel(gd->GetMinimumLevelForEvents());
    // Neither the new level nor a key change may reveal the tile in the middle of a visit. The
    // four keys are not lost: the label read after the next show has to match the full balance.
    gd->addKeys(GameCurrency::KEYS_A, 4, "Test", false);
    EXPECT_EQ(group->alpha(), 0.0f) << "only the next show reveals them";
    counters->gameObject()->setActive(false);
    counters->gameObject()->setActive(true);
    counters->ShowOrHideDependingOnRank();
    EXPECT_FALSE(counters->isHidden());
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(group->interactable) << "shown counters take taps again (the hint)";
    EXPECT_FLOAT_EQ(neighbourX(), 1000);
    EXPECT_FLOAT_EQ(content->sizeDelta().x, 2000);
    EXPECT_EQ(counters->KeyAValueTextRef->text(), std::to_string(gd->getKeys(GameCurrency::KEYS_A)));
    // A key change while shown refreshes the counts.
    stepFrames(1);
    gd->addKeys(GameCurrency::KEYS_A, 3, "Test", false);
    EXPECT_EQ(counters->KeyAValueTextRef->text(), std::to_string(gd->getKeys(GameCurrency::KEYS_A)));
}

} // namespace
} // namespace hm::game::test
