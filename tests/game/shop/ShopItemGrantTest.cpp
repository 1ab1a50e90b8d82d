// What a shop item books into the profile.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/combat/Skill.h"
#include "game/shop/ShopItem.h"
#include "tests/game/progression/ChestTestSupport.h"

namespace hm::game::test {
namespace {

class ShopItemGrant : public ChestFixture {
protected:
    int currencyEvents() { return static_cast<int>(events("economy.currencyGiven").size()); }
};

TEST_F(ShopItemGrant, CurrencyIsGrantedAndReportedOnlyWhenThereIsSome) {
    startChests();
    ShopItem revives;
    revives.ReviveAmount = 2;
    revives.SendCurrencyGivenEvent = true;
    const int coins = gd->getCoins();
    const int gems = gd->getGems();
    revives.AssignItemToUserAccount(false);
    stepFrames(1);
    EXPECT_EQ(gd->getCoins(), coins);
    EXPECT_EQ(gd->getGems(), gems);
    EXPECT_EQ(currencyEvents(), 0) << "coins 0 and gems 0 send no currency event";
    EXPECT_EQ(gd->getUsableRevives(), 2);

    ShopItem pack;
    pack.CoinsAmount = 300;
    pack.GemsAmount = 40;
    ShopItem::Grant grant;
    grant.source = "IAP";
    grant.sendCurrencyGivenEvent = true;
    pack.AssignItemToUserAccount(grant);
    stepFrames(1);
    EXPECT_EQ(gd->getCoins(), coins + 300);
    EXPECT_EQ(gd->getGems(), gems + 40);
    EXPECT_EQ(currencyEvents(), 2);
    EXPECT_EQ(pack.PurchaseSource, "Purchase") << "the grant's label is never written on the item";
    EXPECT_FALSE(pack.SendCurrencyGivenEvent);
}

TEST_F(ShopItemGrant, GearCardsFillEachGearSkillUpToWhatItStillMisses) {
    startChests();
    Skill* grenade = skill("GRENADE");
    Skill* turret = skill("TURRET");
    ASSERT_TRUE(grenade && turret);
    // The grenade misses 3, the turret has all it needs.
    gd->addTokens("GRENADE", grenade->GetAmountOfMissingTokens() - 3);
    gd->addTokens("TURRET", turret->GetAmountOfMissingTokens());
    ASSERT_EQ(grenade->GetAmountOfMissingTokens(), 3);
    std::vector<std::pair<Skill*, int>> before;
    for (const auto& [sid, s] : skills->SkillsDictionary) before.emplace_back(s, tokensOf(sid));

    ShopItem cards;
    cards.SkillCards = {"GEAR_CARDS 5"};
    cards.AssignItemToUserAccount(false);
    for (const auto& [s, had] : before) {
        const bool gear = s->Category.get() == skills->ActiveSkill.get();
        const int expected = !gear ? had : s->Id == "GRENADE" ? had + 3 : s->Id == "TURRET" ? had : had + 5;
        EXPECT_EQ(tokensOf(s->Id), expected) << s->Id;
    }
}

TEST_F(ShopItemGrant, ABrokenCardLineGrantsNothingAndTheRestStillComes) {
    startChests();
    ShopItem item;
    item.SkillCards = {"HEALTH_PACK", "GRENADE 2", "GRENADE x"};
    item.Tokens = {"turret"};
    const int grenades = tokensOf("GRENADE");
    const int packs = tokensOf("HEALTH_PACK");
    const int turrets = tokensOf("TURRET");
    item.AssignItemToUserAccount(false);
    EXPECT_EQ(tokensOf("GRENADE"), grenades + 2);
    EXPECT_EQ(tokensOf("HEALTH_PACK"), packs);
    EXPECT_EQ(tokensOf("TURRET"), turrets + 1) << "token ids are upper-cased";
}

TEST_F(ShopItemGrant, AChestOutsideAPurchaseOrSubscriptionOpensNothing) {
    startChests();
    makePanel();
    ShopItem item;
    item.Chest = "RARE_CHEST";
    item.AssignItemToUserAccount(false);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    item.AssignItemToUserAccount(true);
    ASSERT_TRUE(panel->gameObject()->activeSelf()) << "a subscription claim opens the item's chest";
    ASSERT_EQ(panel->ChestsConfigs.size(), 1u);
    EXPECT_EQ(panel->ChestsConfigs[0]->name(), "RARE_CHEST");
    EXPECT_FALSE(panel->SendPurchaseAnalytics);
}

TEST_F(ShopItemGrant, AmountsAndDescriptions) {
    startChests();
    struct Case {
        int coins, gems, revives;
        bool chest;
        int amount;
    };
    for (const Case& c : std::vector<Case>{{0, 0, 0, true, 1}, {0, 0, 3, false, 3}, {0, 0, 1, false, 1}, {500, 0, 0, false, 500}}) {
        ShopItem item;
        item.CoinsAmount = c.coins;
        item.GemsAmount = c.gems;
        item.ReviveAmount = c.revives;
        if (c.chest) item.Chest = "RARE_CHEST";
        EXPECT_EQ(item.GetAmount(), c.amount) << c.coins << " " << c.revives;
    }
    ShopItem coins;
    coins.CoinsAmount = 500;
    EXPECT_EQ(coins.GetLocalizedDescriptionFixedAmount(3), "3");
    ShopItem single;
    single.DescriptionText = "plain words";
    EXPECT_EQ(single.GetLocalizedDescriptionFixedAmount(3), "3x plain words");
}

TEST_F(ShopItemGrant, RemoteValuesReplaceTheAuthoredOnes) {
    startChests(R"({"ShopItems_Android": {"CoinsAmountCoinsL": "15000", "GemsCostCoinsL": "240"},
                   "ItemsValues_Android": {"CoinsL": "1100"}})");
    ShopItem* item = ShopItem::load("CoinsL");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->CoinsAmount, 15000);
    EXPECT_EQ(item->GemsCost, 240);
    EXPECT_EQ(item->ValueInCents, 1100);
    EXPECT_EQ(item->ValueInCentsForPayer, 800) << "what the remote does not name stays as authored";
}

} // namespace
} // namespace hm::game::test
