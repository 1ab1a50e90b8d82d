/*
 * Pins down how the two-key map stores, lists and compares its entries. Pairs go in through Add or
 * set and come out through operator() or as the records of GetEnumerator, whose order and text
 * form are fixed here. Equality is checked from both sides, since a one-sided comparison would
 * miss additional pairs.
 */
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

// Key 3 came first, so both its records precede key 1, although (1, 9) was added before (3, 0).
// Second keys are not sorted either: 1 stays ahead of 0.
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
    // The first lookup lacks the second key, the other the outer key; both must throw the same
    // type.
    EXPECT_THROW(map(1, 2), std::out_of_range);
    EXPECT_THROW(map(2, 1), std::out_of_range);
}

TEST(DoubleKeyDictionary, EmptyInnerDictionariesYieldNoRecord) {
    Map map;
    // Indexing OuterDictionary creates an empty inner dictionary under 4, which must not show up
    // as a record.
    map.OuterDictionary[4];
    EXPECT_TRUE(map.GetEnumerator().empty());
    EXPECT_TRUE(Map().GetEnumerator().empty());
}

TEST(DoubleKeyDictionary, EqualityIsSymmetricAndComparesBothKeysAndTheValue) {
    Map empty1, empty2;
    EXPECT_TRUE(empty1.Equals(empty2));
    Map small, same, large;
    small.Add(1, 1, 5);
    same.Add(1, 1, 5);
    large.Add(1, 1, 5);
    large.Add(1, 2, 7);
    EXPECT_TRUE(small.Equals(same));
    EXPECT_TRUE(same.Equals(small));
    EXPECT_FALSE(small.Equals(large)) << "a pair more on the other side";
    EXPECT_FALSE(large.Equals(small));
    // A value found only under another second key does not count.
    Map moved;
    moved.Add(1, 1, 7);
    moved.Add(1, 2, 5);
    Map swapped;
    swapped.Add(1, 2, 5);
    EXPECT_FALSE(small.Equals(swapped));
    // Both maps hold the keys (1, 1) and (1, 2) and the values 5 and 7, but the other way round.
    EXPECT_FALSE(moved.Equals(large));
    Map otherKey;
    otherKey.Add(2, 1, 5);
    EXPECT_FALSE(small.Equals(otherKey));
    // An empty inner dictionary holds no pair.
    Map withEmpty = small;
    withEmpty.OuterDictionary[9];
    EXPECT_TRUE(withEmpty.Equals(small));
    EXPECT_TRUE(small.Equals(withEmpty));
}

TEST(DoubleKeyPairValue, RecordsAreEqualOnlyWithBothKeysAndTheValue) {
    using Record = DoubleKeyPairValue<int, int, int>;
    const Record a(1, 2, 3);
    EXPECT_TRUE(a == Record(1, 2, 3));
    EXPECT_FALSE(a == Record(2, 1, 3));
    EXPECT_FALSE(a == Record(1, 3, 3));
    EXPECT_FALSE(a == Record(1, 2, 4));
    EXPECT_EQ(a == Record(9, 2, 3), Record(9, 2, 3) == a);
    EXPECT_EQ(a.toString(), "1 - 2 - 3");
}

} // namespace
} // namespace hm::game::Utility
