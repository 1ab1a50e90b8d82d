/*
 * Checks how a reward text turns into a kind, an amount and a name, how a comma-separated list is
 * split into rewards, and how two floats compare under a chosen operator. Parsing happens while a
 * CustomReward is constructed, so the tests build one and read its fields. Text that cannot be
 * understood gives a zero amount or REWARD_NONE instead of a failure.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/Comparison.h"
#include "game/core/CustomReward.h"

namespace hm::game {
namespace {

// The expected name is the whole text, trimmed and upper-cased, with the amount still in it.
struct ParseCase {
    const char* text;
    RewardType type;
    int amount;
    const char* name;
};

TEST(CustomRewards, ReadsKindAmountAndNameFromTheText) {
    // The amount is the number at the start of the text, sign included. "ten GEMS" has none and
    // gives 0, and 99999999999 does not fit an int and gives 0 too, though the kind is still
    // found. A chest or a skill named without a number counts as 1.
    const std::vector<ParseCase> cases = {
        {"50 coins", RewardType::REWARD_COINS, 50, "50 COINS"},
        {" 3 KEYS ", RewardType::REWARD_KEYS, 3, "3 KEYS"},
        {"GEMS", RewardType::REWARD_GEMS, 0, "GEMS"},
        {"ten GEMS", RewardType::REWARD_GEMS, 0, "TEN GEMS"},
        {"+7 gems", RewardType::REWARD_GEMS, 7, "+7 GEMS"},
        {"-4 coins", RewardType::REWARD_COINS, -4, "-4 COINS"},
        {"99999999999 COINS", RewardType::REWARD_COINS, 0, "99999999999 COINS"},
        {"12 TROPHIES", RewardType::REWARD_TROPHIES, 12, "12 TROPHIES"},
        {"SKILL_GRENADE", RewardType::REWARD_SKILL, 1, "SKILL_GRENADE"},
        // The kind words are looked for anywhere, before the skill prefix.
        {"SKILL_COINS", RewardType::REWARD_COINS, 0, "SKILL_COINS"},
        {"epic_chest", RewardType::REWARD_CHEST, 1, "EPIC_CHEST"},
        {"", RewardType::REWARD_NONE, 0, ""},
        {"   ", RewardType::REWARD_NONE, 0, ""},
    };
    for (const ParseCase& c : cases) {
        const CustomReward reward{std::string(c.text)};
        EXPECT_EQ(reward.rewardType, c.type) << c.text;
        EXPECT_EQ(reward.amount, c.amount) << c.text;
        EXPECT_EQ(reward.rewardName, c.name) << c.text;
    }
}

TEST(CustomRewards, UpperCasesOnlyAsciiLetters) {
    // A device language with its own casing rules must not change what a remote list means.
    const CustomReward reward{std::string("5 gems \xC3\xA9t\xC3\xA9")};
    // The two bytes of each accented UTF-8 letter pass through unchanged, while the plain t
    // between them becomes T.
    EXPECT_EQ(reward.rewardName, "5 GEMS \xC3\xA9T\xC3\xA9");
    EXPECT_EQ(reward.rewardType, RewardType::REWARD_GEMS);
    EXPECT_EQ(reward.amount, 5);
}

TEST(CustomRewards, OnlyAChestHasAChestFile) {
    // The path is a fixed folder followed by the reward name, so it depends on the upper-cased
    // form of that name.
    EXPECT_EQ(CustomReward(std::string("EPIC_CHEST")).getChestFilename(), "Config/TokenCurrencyChests/EPIC_CHEST");
    EXPECT_EQ(CustomReward(std::string("5 GEMS")).getChestFilename(), "");
    EXPECT_EQ(CustomReward(std::string("SKILL_GRENADE")).getChestFilename(), "");
}

TEST(CustomRewards, CurrencyConstructorGivesGemsOnlyForGems) {
    EXPECT_EQ(CustomReward(GameCurrency::GEMS, 4).rewardType, RewardType::REWARD_GEMS);
    EXPECT_EQ(CustomReward(GameCurrency::COINS, 4).rewardType, RewardType::REWARD_COINS);
    // Even a key currency comes out as coins here, so this constructor cannot make a keys reward.
    EXPECT_EQ(CustomReward(GameCurrency::KEYS_A, 4).rewardType, RewardType::REWARD_COINS);
    EXPECT_EQ(CustomReward(GameCurrency::GEMS, 4).amount, 4);
    EXPECT_EQ(CustomReward().rewardType, RewardType::REWARD_NONE);
}

TEST(CustomRewards, ListKeepsEveryPieceInOrderEmptyOnesIncluded) {
    // Two commas in a row leave an empty piece, which parses to REWARD_NONE. Dropping it would
    // move "5 GEMS" from index 3 to index 2.
    const auto list = CustomReward::ConvertToCustomRewards("100 COINS,EPIC_CHEST,,5 GEMS");
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].rewardType, RewardType::REWARD_COINS);
    EXPECT_EQ(list[0].amount, 100);
    EXPECT_EQ(list[1].rewardType, RewardType::REWARD_CHEST);
    EXPECT_EQ(list[1].rewardName, "EPIC_CHEST");
    EXPECT_EQ(list[2].rewardType, RewardType::REWARD_NONE);
    EXPECT_EQ(list[2].amount, 0);
    EXPECT_EQ(list[3].rewardType, RewardType::REWARD_GEMS);
    EXPECT_EQ(list[3].amount, 5);
}

TEST(Comparisons, ApplyTheNamedOperator) {
    struct Case {
        float a, b;
        EComparisonOperator op;
        bool expected;
    };
    // Every operator gets one pair that holds and one that fails. Equal values fail the strict
    // operators and pass the inclusive ones, which pins the boundary.
    const std::vector<Case> cases = {
        {1, 1, EComparisonOperator::Equal, true},          {1, 2, EComparisonOperator::Equal, false},
        {2, 1, EComparisonOperator::Greater, true},        {1, 1, EComparisonOperator::Greater, false},
        {1, 2, EComparisonOperator::Less, true},           {2, 2, EComparisonOperator::Less, false},
        {2, 2, EComparisonOperator::GreaterOrEqual, true}, {1, 2, EComparisonOperator::GreaterOrEqual, false},
        {2, 2, EComparisonOperator::LessOrEqual, true},    {3, 2, EComparisonOperator::LessOrEqual, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Comparison::Compare(c.a, c.b, c.op), c.expected) << c.a << " " << static_cast<int>(c.op) << " " << c.b;
    // A value that matches none of the operators above compares as false, even for equal numbers.
    EXPECT_FALSE(Comparison::Compare(1, 1, static_cast<EComparisonOperator>(9)));
}

} // namespace
} // namespace hm::game
