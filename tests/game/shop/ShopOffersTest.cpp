// Offer records, special offers by spending, their discount text, and the card bundle.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/combat/Skill.h"
#include "game/shop/ShopCardsBundleOfferGenerator.h"
#include "tests/game/shop/ShopTestSupport.h"

namespace hm::game::test {
namespace {

// Fixture for the special offer tests. A test gives the three item lists made-up values through
// worth(), lets the offer code combine them, and adds the result up again with value(), so the
// expected sums can be worked out by hand. startShop() has to run first in tests that use offers
// or shop, while the plain record test needs neither.
class ShopOffers : public ShopFixture {
protected:
    // Sets the payer and non-payer values to the same amount, so the expected sums do not depend
    // on which of the two the item reports.
    static ShopOffer::Item worth(int cents, const std::string& label) {
        auto item = std::make_unique<ShopItem>();
        item->Name = label;
        item->ValueInCents = cents;
        item->ValueInCentsForPayer = cents;
        return ShopOffer::owned(std::move(item));
    }
    // Sums what each item reports through GetItemValueInCents() rather than reading the fields, so
    // c1, g1 and h2 give 100 + 300 + 800 = 1200.
    int value(const ShopOffer& o) {
        int v = 0;
        for (const auto& i : o.ShopItems) v += i->GetItemValueInCents();
        return v;
    }
};

// The setter rewrites exactly one suffix seen here: "subscription" gains ".vip", while "spe_off_m"
// is stored as given.
TEST_F(ShopOffers, TheSubscriptionSuffixAndClones) {
    ShopOffer offer;
    offer.TransactionIdSuffix("subscription");
    EXPECT_EQ(offer.TransactionIdSuffix(), "subscription.vip");
    offer.TransactionIdSuffix("spe_off_m");
    EXPECT_EQ(offer.TransactionIdSuffix(), "spe_off_m");
    offer.ShopItems.push_back(worth(100, "a"));
    // Set to true before cloning so that the check on the copy means something: the doubled flag
    // is dropped, while name and suffix carry over.
    offer.isDoubled = true;
    offer.Name = "SPECIAL_OFFER";
    const ShopOffer copy = offer.Clone();
    // Compares addresses, not contents. Changing an item through a clone therefore changes the
    // source offer as well.
    EXPECT_EQ(copy.ShopItems[0].get(), offer.ShopItems[0].get()) << "the clone shares the item objects";
    EXPECT_FALSE(copy.isDoubled);
    EXPECT_EQ(copy.TransactionIdSuffix(), "spe_off_m");
    EXPECT_EQ(copy.Name, "SPECIAL_OFFER");
}

// Two items in each of three lists give eight combinations. Seven land in a band and the cheapest,
// at 500, is left out.
TEST_F(ShopOffers, CombinationsFallIntoTheBandOfTheirValue) {
    startShop();
    offers->CoinsItems = {worth(100, "c1"), worth(1000, "c2")};
    offers->GemsItems = {worth(300, "g1"), worth(1500, "g2")};
    offers->ChestsItems = {worth(100, "h1"), worth(800, "h2")};
    const auto groups = offers->getSpecialOfferGroups();
    // All six groups are returned even though only three of them receive offers from these items.
    ASSERT_EQ(groups.size(), 6u);
    std::vector<std::string> placed;  // value and band, in the order built
    for (const auto& g : groups)
        for (const ShopOffer& o : g.AvailableSpecialOffers) {
            EXPECT_EQ(o.TransactionIdSuffix(), g.TransactionIdSuffix);
            EXPECT_EQ(o.Name, "SPECIAL_OFFER");
            placed.push_back(o.ShopItems[0]->Name + o.ShopItems[1]->Name + o.ShopItems[2]->Name + "=" +
                             std::to_string(value(o)) + " " + g.TransactionIdSuffix);
        }
    // The order is part of the check: bands go from cheap to dear, and inside a band chests vary
    // fastest, then gems, then coins. That is why 2400 stands before 2100 in the L band.
    const std::vector<std::string> expected = {
        "c1g1h2=1200 spe_off_m", "c2g1h1=1400 spe_off_m", "c1g2h1=1700 spe_off_l", "c1g2h2=2400 spe_off_l",
        "c2g1h2=2100 spe_off_l", "c2g2h1=2600 spe_off_l", "c2g2h2=3300 spe_off_xl"};
    EXPECT_EQ(placed, expected) << "100+300+100 = 500 joins no band";
    EXPECT_FALSE(offers->ShopOffersList.empty());
    // Building offers must not relabel the loaded items, since other users of the same item would
    // then see the offer's purchase source.
    EXPECT_EQ(ShopItem::load("CoinsS")->PurchaseSource, "Purchase") << "the shared items keep their own label";
}

// Spending selects a band and the next one up. The pair 498 and 499 pins the first edge: one cent
// more moves the choice from S and M to M and L. At the top the pair stops at XXL and XXXL, so
// there are still two bands to choose from.
TEST_F(ShopOffers, SpendingPicksTwoNeighbouringBands) {
    startShop();
    struct Case {
        int cents;
        const char* first;
        const char* second;
    };
    for (const Case& c : std::vector<Case>{{0, "spe_off_s", "spe_off_m"},
                                           {498, "spe_off_s", "spe_off_m"},
                                           {499, "spe_off_m", "spe_off_l"},
                                           {999, "spe_off_l", "spe_off_xl"},
                                           {1999, "spe_off_xl", "spe_off_xxl"},
                                           {100000, "spe_off_xxl", "spe_off_xxxl"}}) {
        const auto [a, b] = offers->getPossibleOfferGroupsIds(c.cents);
        EXPECT_EQ(a, c.first) << c.cents;
        EXPECT_EQ(b, c.second) << c.cents;
    }
}

TEST_F(ShopOffers, AfterAPricierOfferOnlyTheCheaperBandIsDrawn) {
    startShop();
    offers->CoinsItems = {worth(100, "c1"), worth(1000, "c2")};
    offers->GemsItems = {worth(300, "g1"), worth(1500, "g2")};
    offers->ChestsItems = {worth(100, "h1"), worth(800, "h2")};
    // Spending 0: bands S (empty here) and M.
    auto pricier = offers->GenerateNewSpecialOffer(true);
    ASSERT_TRUE(pricier);
    EXPECT_EQ(pricier->TransactionIdSuffix(), "spe_off_m");
    EXPECT_EQ(pricier->Rendered3DPrefabName, "3DGeneratedSpecialOffer");
    EXPECT_EQ(profile().lastSpecialOfferIdSuffix, "spe_off_m");
    EXPECT_EQ(profile().lastSpecialOfferName, "SPECIAL_OFFER");
    // Repeated so that the outcome does not hang on a single draw: whichever offer is picked, it
    // has to come from M.
    for (int i = 0; i < 5; ++i) {
        auto next = offers->GenerateNewSpecialOffer(false);
        ASSERT_TRUE(next);
        EXPECT_EQ(next->TransactionIdSuffix(), "spe_off_m") << "S is empty, so the first band with offers";
    }
    // Removing the bought offer empties the item list saved in the profile, so the purchased
    // contents are no longer remembered there.
    offers->RemovePurchasedDisplayedOffer();
    EXPECT_TRUE(profile().lastSpecialOfferItems.empty());
}

// The medium gem pack sets the reference rate of 100 cents of value per unit of price. The offer
// is worth 1500 + 500 = 2000 cents, or 20.00 at that rate, and sells for 4.99. The saving is 1 -
// 4.99 / 20.00, about 0.75, shown as "75%".
TEST_F(ShopOffers, TheDiscountTextComparesTheValueWithThePrice) {
    startShop();
    shop->MediumHCPack = ShopItem::load("GemsPackMedium");  // 499 cents for 4.99: one dollar a unit
    ShopOffer offer;
    offer.TransactionIdSuffix("spe_off_m");  // 4.99
    offer.ShopItems = {worth(1500, "a"), worth(500, "b")};
    EXPECT_EQ(offers->GetOfferPercentageDiscount(offer), "75%");
    offer.TransactionIdSuffix("cheap_ofer");  // no store price: not a number, which the tiles look for
    EXPECT_EQ(offers->GetOfferPercentageDiscount(offer), "NaN%");
}

// Fixture for the card bundle tests. The generator reads the equipped gear and each skill's rarity
// and level, so the tests set those through gd and skill() before asking for a bundle.
class CardBundle : public ShopFixture {
protected:
    // Puts gear[i] into slot i. Slots past the end of the list keep what they had, so a test that
    // needs an empty slot must pass NONE for it.
    void equip(std::vector<EquipmentIds> gear) {
        for (int i = 0; i < static_cast<int>(gear.size()); ++i) gd->setActiveSkill(i, gear[static_cast<std::size_t>(i)]);
    }
};

TEST_F(CardBundle, ThreeCommonGearSkillsAtLevelZeroMakeTheSmallBundle) {
    startShop();
    // The rarity is set by hand because it selects the list of card amounts, and the expected
    // counts below hold for the common one.
    for (const char* s : {"GRENADE", "HEALTH_PACK", "TURRET"}) skill(s)->UpgradePrices = RarityIds::COMMON;
    equip({EquipmentIds::GRENADE, EquipmentIds::HEALTH_PACK, EquipmentIds::TURRET});
    ShopCardsBundleOfferGenerator generator;
    auto bundle = generator.GenerateCardsBundleOffer();
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->Name, "CARDS_BUNDLE_EQUIPMENT");
    EXPECT_EQ(bundle->TransactionIdSuffix(), "spe_off_s");
    // Three card items in slot order, then one coin item.
    ASSERT_EQ(bundle->ShopItems.size(), 4u);
    EXPECT_EQ(bundle->ShopItems[0]->SkillCards, std::vector<std::string>{"GRENADE 5"});
    EXPECT_EQ(bundle->ShopItems[1]->SkillCards, std::vector<std::string>{"HEALTH_PACK 5"});
    EXPECT_EQ(bundle->ShopItems[2]->SkillCards, std::vector<std::string>{"TURRET 5"});
    EXPECT_EQ(bundle->ShopItems[3]->CoinsAmount, 1000);
    std::vector<const Skill*> three = {skill("GRENADE"), skill("HEALTH_PACK"), skill("TURRET")};
    // Three lines of 5 cards make 15, so a common card counts as 1 here.
    EXPECT_EQ(generator.getOfferValue(three), 15);
}

TEST_F(CardBundle, GalacticSkillsPastTheTableMakeTheLargestBundle) {
    startShop();
    for (const char* s : {"GRENADE", "HEALTH_PACK", "TURRET"}) {
        skill(s)->UpgradePrices = RarityIds::GALACTIC;
        // Level 9 lies beyond the end of the galactic amounts, so the last entry, 50, is used.
        gd->increaseSkillLevel(s, 9);
    }
    equip({EquipmentIds::GRENADE, EquipmentIds::HEALTH_PACK, EquipmentIds::TURRET});
    ShopCardsBundleOfferGenerator generator;
    std::vector<const Skill*> three = {skill("GRENADE"), skill("HEALTH_PACK"), skill("TURRET")};
    EXPECT_EQ(generator.getAmountOfSkillTokens(*three[0]), 50);
    // 3 skills x 50 cards = 150 cards, and 7500 / 150 = 50 per galactic card, against 1 for a
    // common one.
    EXPECT_EQ(generator.getOfferValue(three), 7500);
    EXPECT_EQ(generator.getOfferSuffix(7500), "spe_off_xxxl");
}

TEST_F(CardBundle, ASkillThatNeedsFewerCardsThanTheLineOrAnEmptySlotMakesNoBundle) {
    startShop();
    equip({EquipmentIds::GRENADE, EquipmentIds::HEALTH_PACK, EquipmentIds::NONE});
    ShopCardsBundleOfferGenerator generator;
    EXPECT_FALSE(generator.GenerateCardsBundleOffer()) << "an empty slot";
    // All three slots are filled again, so the refusal below can only come from the grenade's
    // missing cards.
    equip({EquipmentIds::GRENADE, EquipmentIds::HEALTH_PACK, EquipmentIds::TURRET});
    Skill* grenade = skill("GRENADE");
    // Leaves the grenade one card short of a full line. With a line of 5 and 20 cards missing, 20
    // - (5 - 1) = 16 are added and 4 stay missing, so a line of 5 would overshoot.
    gd->addTokens("GRENADE", grenade->GetAmountOfMissingTokens() - (generator.getAmountOfSkillTokens(*grenade) - 1));
    EXPECT_FALSE(generator.isSkillAvailable(*grenade));
    EXPECT_FALSE(generator.GenerateCardsBundleOffer()) << "it would get more cards than it needs";
}

TEST_F(CardBundle, ACardsTableTooShortRepeatsItsLastEntry) {
    // Overrides the shop configuration with a common list of two entries and a rare list whose
    // second entry is not a number.
    startShop(R"({"ShopCardsBundles_Android": {"CommonCardsAmounts": "5,10", "RareCardsAmounts": "5,x"}})");
    ShopCardsBundleOfferGenerator generator;
    Skill* grenade = skill("GRENADE");
    grenade->UpgradePrices = RarityIds::COMMON;
    // Level 3 is past both entries of "5,10", so the lookup stays on the last one, 10, instead of
    // reading beyond the list.
    gd->increaseSkillLevel("GRENADE", 3);
    EXPECT_EQ(generator.getAmountOfSkillTokens(*grenade), 10);
    grenade->UpgradePrices = RarityIds::RARE;
    EXPECT_EQ(generator.getAmountOfSkillTokens(*grenade), 20) << "a list that does not parse falls back to the default";
}

// Follows a bundle from generating through saving to loading, then checks that the saved one
// blocks an identical offer.
TEST_F(CardBundle, TheSameBundleIsNotOfferedTwiceInARowButADifferentOneIs) {
    startShop();
    for (const char* s : {"GRENADE", "HEALTH_PACK", "TURRET"}) skill(s)->UpgradePrices = RarityIds::COMMON;
    equip({EquipmentIds::GRENADE, EquipmentIds::HEALTH_PACK, EquipmentIds::TURRET});
    ShopCardsBundleOfferGenerator generator;
    auto first = generator.GenerateCardsBundleOffer();
    ASSERT_TRUE(first);
    generator.SaveCardsBundleOffer(*first);
    // Only the card lines go into this list. The coins are absent from it, yet the loaded offer
    // below still has its fourth item with 1000 coins.
    EXPECT_EQ(profile().savedCardsBundleOfferCards, (std::vector<std::string>{"GRENADE 5", "HEALTH_PACK 5", "TURRET 5"}));
    EXPECT_FALSE(generator.GenerateCardsBundleOffer()) << "the bundle just saved";
    const ShopOffer loaded = generator.LoadSavedCardsBundleOffer();
    ASSERT_EQ(loaded.ShopItems.size(), 4u);
    EXPECT_EQ(loaded.ShopItems[1]->Name, "HEALTH_PACK");
    EXPECT_EQ(loaded.ShopItems[3]->CoinsAmount, 1000);
    // The tile cleared it and the player moved on: the next bundle differs and is offered.
    profile().savedCardsBundleOfferCards.clear();
    // One level up moves the grenade from 5 to 10 cards. That single changed line is enough for
    // the bundle to count as a different one.
    gd->increaseSkillLevel("GRENADE", 1);
    auto second = generator.GenerateCardsBundleOffer();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->ShopItems[0]->SkillCards, std::vector<std::string>{"GRENADE 10"});
}

} // namespace
} // namespace hm::game::test
