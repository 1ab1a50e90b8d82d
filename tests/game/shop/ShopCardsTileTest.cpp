// The shop's skill-card tile: bundle prices, the seeded rerolls, paid and automatic rerolls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/combat/DrovanSkills.h"
#include "game/core/GameData.h"
#include "game/core/Utils.h"
#include "game/shop/ShopCardHandler.h"
#include "game/shop/ShopCardsTileHandler.h"
#include "tests/game/shop/ShopTestSupport.h"

namespace hm::game::test {
namespace {

// Base of the fake server clock. Times in these tests are written as T plus or minus seconds, so
// the distance to the 900 s reroll can be read off directly.
constexpr std::int64_t T = 1'750'000'000;

// Runs the shop on a server clock that returns now. A test moves server time by assigning now,
// while stepSeconds and stepFrames move the engine; the two do not advance each other.
class CardsTile : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        Utils::resetGameClockForTests();
        // The clock reads now through this on each call, so assignments made later in a test take
        // effect. It is installed before startShop, so the shop does not start on another time.
        Utils::setServerClockForTests({[this](bool) { return static_cast<std::uint64_t>(now); }, [] { return true; }});
        startShop();
        // Gem and coin shortfalls share one list; a test knows the currency from what it tried to
        // buy.
        gd->NotEnoughGems.add([this](int missing) { shortfalls.push_back(missing); });
        gd->NotEnoughCoins.add([this](int missing) { shortfalls.push_back(missing); });
    }
    void TearDown() override {
        // The installed clock holds a pointer to this fixture, so it must be taken out before the
        // fixture is destroyed.
        Utils::resetGameClockForTests();
        ShopFixture::TearDown();
    }

    // Built inactive, so that the price text and the buy button are assigned before the handler is
    // first activated. The caller activates it when the slot is ready.
    ShopCardHandler* slot(const std::string& name, Transform* parent = nullptr) {
        RectTransform* rect = RectTransform::create(name, parent);
        GameObject* go = rect->gameObject();
        go->setActive(false);
        auto* s = go->addComponent<ShopCardHandler>();
        s->PriceText = RectTransform::create("Price", rect)->gameObject()->addComponent<Text>();
        s->BuyCardButton = RectTransform::create("Buy", rect)->gameObject();
        return s;
    }

    // The slots are switched on under a tile that is still inactive, so they come to life together
    // with it. Returning the tile inactive leaves the test time to set the reroll timestamp first.
    ShopCardsTileHandler* tile(int slots) {
        RectTransform* rect = RectTransform::create("CardsTile");
        rect->gameObject()->setActive(false);
        auto* t = rect->gameObject()->addComponent<ShopCardsTileHandler>();
        for (int i = 0; i < slots; ++i) t->ShopCardHandlers.emplace_back(slot("CardSlot" + std::to_string(i), rect));
        for (const Ref<ShopCardHandler>& s : t->ShopCardHandlers) s->gameObject()->setActive(true);
        return t;
    }

    // skip counts just the skills that can be offered: the && chain reaches skip-- only after the
    // other conditions hold. firstSkill(1) is thus the second unlocked skill below its maximum
    // level, and null means there are too few.
    Skill* firstSkill(int skip = 0) {
        for (const auto& [id, s] : skills->SkillsDictionary)
            if (s && !s->IsLocked() && !s->IsMaxLevel() && skip-- == 0) return s;
        return nullptr;
    }

    // An empty slot is written as -1, so the result keeps one entry per slot and two rolls can be
    // compared position by position.
    static std::vector<RarityIds> rarities(const ShopCardsTileHandler* t) {
        std::vector<RarityIds> out;
        for (const Ref<ShopCardHandler>& s : t->ShopCardHandlers) out.push_back(s->skill ? s->skill->UpgradePrices : RarityIds(-1));
        return out;
    }

    std::int64_t now = T;
    std::vector<int> shortfalls;
};

// The bundle is 10 tokens for 1000 coins, but the skill can take just 2 more, so the offer becomes
// 2 tokens for 1000 * 2 / 10 = 200. If a refresh scaled the already reduced price again, the later
// checks for 200 would fail.
TEST_F(CardsTile, ASkillTwoTokensShortIsOfferedAsTwoAtTheirShareOfTheBundlePriceEveryTime) {
    Skill* skill = firstSkill();
    Skill* other = firstSkill(1);
    ASSERT_NE(skill, nullptr);
    ASSERT_NE(other, nullptr);
    const int missing = skill->GetAmountOfTokensNeededToMax() - skill->GetAggregatedAmountOfTokens();
    // More than 2 must be missing, or the addTokens below would be given zero or a negative
    // amount.
    ASSERT_GT(missing, 2);
    gd->addTokens(skill->Id, missing - 2);
    ShopCardHandler* s = slot("CardSlot0");
    s->gameObject()->setActive(true);
    s->SetCardAmount(10);
    s->SetCardCost(1000);
    s->SetSkill(skill);
    s->Refresh();
    EXPECT_EQ(s->amountOfTokens, 2);
    EXPECT_EQ(s->cardsCost, 200);
    EXPECT_EQ(s->PriceText->text(), "200");
    // Each refresh starts again from the bundle price: shown again, or tokens of another skill.
    s->Refresh();
    s->gameObject()->setActive(false);
    s->gameObject()->setActive(true);
    gd->addTokens(other->Id, 1);
    EXPECT_EQ(s->cardsCost, 200);
    EXPECT_EQ(s->PriceText->text(), "200");

    profile().coins = 200;
    const int bought = gd->GetBoughtCardsCount();
    s->BuyCardClicked();
    EXPECT_EQ(gd->getCoins(), 0) << "exactly the price";
    EXPECT_EQ(gd->GetBoughtCardsCount(), bought + 2) << "the unlock count counts tokens";
    EXPECT_TRUE(skill->AreAllTokensFound());
    EXPECT_FALSE(s->BuyCardButton->activeSelf()) << "nothing left to sell";
    s->BuyCardClicked();
    EXPECT_EQ(gd->getCoins(), 0);
}

// With 120 coins against a price of 500 the reported shortfall is 500 - 120 = 380, and neither
// coins nor tokens change.
TEST_F(CardsTile, AShortBuySpendsNothingAndReportsTheMissingCoins) {
    Skill* skill = firstSkill();
    ASSERT_NE(skill, nullptr);
    ShopCardHandler* s = slot("CardSlot0");
    s->gameObject()->setActive(true);
    s->SetCardAmount(5);
    s->SetCardCost(500);
    s->SetSkill(skill);
    s->Refresh();
    // Makes sure the skill still takes all five tokens; with fewer missing, the price would be
    // scaled down and 380 would be the wrong expectation.
    ASSERT_EQ(s->cardsCost, 500);
    profile().coins = 120;
    const int tokens = skill->GetAggregatedAmountOfTokens();
    s->BuyCardClicked();
    EXPECT_EQ(gd->getCoins(), 120);
    EXPECT_EQ(skill->GetAggregatedAmountOfTokens(), tokens);
    EXPECT_EQ(shortfalls, std::vector<int>{380});
}

// A roll depends on the moment and on the stored selection. now stays at T throughout, so the
// difference between the second and third roll comes from the stored list alone.
TEST_F(CardsTile, TwoRerollsAtOneTimestampRollTheSameAndNeverRepeatTheLastSelectionWhenOthersAreLeft) {
    ShopCardsTileHandler* t = tile(3);
    gd->ShopTokenTimestamp(T);
    t->gameObject()->setActive(true);
    stepFrames(1);
    const std::vector<std::string> first = gd->ShopAvailableTokens();
    ASSERT_EQ(first.size(), 3u);
    const std::vector<RarityIds> firstRarities = rarities(t);

    // Emptying the stored selection removes the tokens to avoid, which restores the conditions of
    // the first roll.
    gd->ShopAvailableTokens({});
    t->rerollSkillHandlers();
    EXPECT_EQ(gd->ShopAvailableTokens(), first) << "the same moment rolls the same";
    EXPECT_EQ(rarities(t), firstRarities);

    // Same moment again, but now the first selection is stored, so none of its three tokens may
    // come back.
    t->rerollSkillHandlers();
    const std::vector<std::string> next = gd->ShopAvailableTokens();
    ASSERT_EQ(next.size(), 3u);
    for (const std::string& id : next)
        EXPECT_EQ(std::count(first.begin(), first.end(), id), 0) << id << " was offered last time";
}

// The timestamp shows when a roll happened. Starting at T - 100 keeps the automatic reroll out of
// the way: even at T + 5 only 105 of the 900 seconds have passed.
TEST_F(CardsTile, APaidRerollWithExactlyItsCostLeavesNoGemsAndRollsAfterItsShortDelay) {
    ShopCardsTileHandler* t = tile(3);
    gd->ShopTokenTimestamp(T - 100);
    t->gameObject()->setActive(true);
    stepFrames(1);
    profile().gems = t->RerollCost - 1;
    t->RerollButtonClicked();
    EXPECT_EQ(gd->getGems(), t->RerollCost - 1);
    EXPECT_EQ(shortfalls, std::vector<int>{1});
    EXPECT_EQ(gd->ShopTokenTimestamp(), T - 100);

    profile().gems = t->RerollCost;
    now = T + 5;
    t->RerollButtonClicked();
    EXPECT_EQ(gd->getGems(), 0);
    EXPECT_EQ(gd->ShopTokenTimestamp(), T - 100) << "not yet";
    // Lets the delay run out in engine time. The server clock stays at T + 5, the same value as
    // the new timestamp, so the full 900 seconds remain.
    stepSeconds(0.2f);
    EXPECT_EQ(gd->ShopTokenTimestamp(), T + 5) << "and the 900 s start again";
    EXPECT_EQ(t->remainingToAutoReroll(), 900);

    // Leaving the shop within the delay still rolls: the gems are paid.
    profile().gems = t->RerollCost;
    now = T + 50;
    t->RerollButtonClicked();
    t->gameObject()->setActive(false);
    EXPECT_EQ(gd->ShopTokenTimestamp(), T + 50);
}

// The limit is inclusive: at 899 seconds the selection stands, at exactly 900 it is replaced and
// the timestamp moves to T + 900. The frames are needed because the tile notices the time while
// the engine runs.
TEST_F(CardsTile, TheSelectionRollsByItselfAfterNineHundredSeconds) {
    ShopCardsTileHandler* t = tile(2);
    gd->ShopTokenTimestamp(T);
    t->gameObject()->setActive(true);
    stepFrames(1);
    const std::vector<std::string> first = gd->ShopAvailableTokens();
    now = T + 899;
    stepFrames(2);
    EXPECT_EQ(gd->ShopTokenTimestamp(), T);
    EXPECT_EQ(gd->ShopAvailableTokens(), first);
    now = T + 900;
    stepFrames(1);
    EXPECT_EQ(gd->ShopTokenTimestamp(), T + 900);
    EXPECT_NE(gd->ShopAvailableTokens(), first);
}

// A rarity outside the enum still gets a text, "OtherRarity".
TEST_F(CardsTile, RarityNamesAndBundlePrices) {
    struct Name {
        RarityIds rarity;
        const char* text;
    };
    for (const Name n : {Name{RarityIds::COMMON, "Common"}, Name{RarityIds::RARE, "Rare"}, Name{RarityIds::EPIC, "Epic"},
                         Name{RarityIds::GALACTIC, "Galactic"}, Name{static_cast<RarityIds>(7), "OtherRarity"}})
        EXPECT_EQ(ShopCardHandler::GetRarityString(n.rarity), n.text);
    struct Price {
        int price, bundle, tokens, expected;
    };
    // Shares are rounded up: 1 token out of a bundle of 3 for 1000 costs 333.3, so 334. A bundle
    // of 0 cannot be divided and gives the full price of 1000.
    for (const Price p : {Price{1000, 10, 2, 200}, Price{1000, 3, 1, 334}, Price{1000, 10, 10, 1000}, Price{1000, 0, 2, 1000}})
        EXPECT_EQ(ShopCardHandler::bundlePrice(p.price, p.bundle, p.tokens), p.expected)
            << p.price << " " << p.bundle << " " << p.tokens;
}

} // namespace
} // namespace hm::game::test
