#include <gtest/gtest.h>

#include <stdexcept>

#include "game/citymap/DoubleKeyDictionary.h"

namespace hm::game::Utility {
namespace {

using Map = DoubleKeyDictionary<int, int, int>;

TEST(DoubleKeyDictionary, WritingAPairTwiceKeepsOneEntryWithTheSecondValue) {
    Map map;
    map.Add(1, 2, 5);
    map.set(1, 2, 7);
    EXPECT_EQ(map(1, 2), 7);
    EXPECT_EQ(map.GetEnumerator().size(), 1u);
}

TEST(DoubleKeyDictionary, EnumeratesEachPairOnceOuterKeysInTheOrderTheyCame) {
    Map map;
    map.Add(3, 1, 10);
    map.Add(1, 9, 11);
    map.Add(3, 0, 12);
    const auto records = map.GetEnumerator();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].toString(), "3 - 1 - 10");
    EXPECT_EQ(records[1].toString(), "3 - 0 - 12");
    EXPECT_EQ(records[2].toString(), "1 - 9 - 11");
}

TEST(DoubleKeyDictionary, MissingPairsAreReportedAndCanBeTestedFirst) {
    Map map;
    map.Add(1, 1, 5);
    EXPECT_TRUE(map.ContainsKey(1, 1));
    EXPECT_FALSE(map.ContainsKey(1, 2));
    EXPECT_FALSE(map.ContainsKey(2, 1));
    EXPECT_THROW(map(1, 2), std::out_of_range);
    EXPECT_THROW(map(2, 1), std::out_of_range);
}

TEST(DoubleKeyDictionary, EmptyInnerDictionariesYieldNoRecord) {
    Map map;
    map.OuterDictionary[4];
    EXPECT_TRUE(map.GetEnumerator().empty());
    EXPECT_TRUE(Map().GetEnumerator().empty());
}

TEST(DoubleKeyDictionary, EqualityAcceptsMoreInnerPairsOnTheOtherSideOnly) {
    Map empty1, empty2;
    EXPECT_TRUE(empty1.Equals(empty2));
    Map small, large;
    small.Add(1, 1, 5);
    large.Add(1, 1, 5);
    large.Add(1, 2, 7);
    EXPECT_TRUE(small.Equals(large));
    EXPECT_FALSE(large.Equals(small));
    // A value found under another second key still counts.
    Map moved;
    moved.Add(1, 1, 7);
    moved.Add(1, 2, 5);
    EXPECT_TRUE(small.Equals(moved));
    Map otherKey;
    otherKey.Add(2, 1, 5);
    EXPECT_FALSE(small.Equals(otherKey));
}

} // namespace
} // namespace hm::game::Utility
