/*
 * Checks how structs that list their fields through HM_FIELDS are written as XML and read back.
 * Writing is compared with one complete expected text; reading is fed hand-written records with
 * names, numbers, nil and bad values, and then the writer's own output. A field changes when its
 * element holds a usable value, so the initial values in Item and Bag are part of what the tests
 * expect.
 */
#include "engine/text/Xml.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace xmltest {

enum class Kind { Coin, Gem, Chest };

struct Item {
    // Names the entries of a list of Items in the dump. A single Item held as a field, such as
    // best, is written under the field's name instead.
    static constexpr const char* xmlName = "Item";
    Kind kind = Kind::Coin;
    std::string id = "none";
    // Not zero, so a count that was left alone can be told from one read as 0.
    int count = -1;
    float weight = 0.5f;
    std::optional<int> level;
    HM_FIELDS(kind, id, count, weight, level)
};

struct Bag {
    int coins = 3;
    std::vector<Item> items;
    std::vector<int> slots;
    Item best;
    bool open = true;
    HM_FIELDS(coins, items, slots, best, open)
};

enum class Plain { X, Y };
struct WithPlainEnum {
    Plain p = Plain::Y;
    HM_FIELDS(p)
};

} // namespace xmltest

HM_ENUM_NAMES(xmltest::Kind, Coin, Gem, Chest)

namespace hm {
namespace {

using namespace xmltest;

TEST(Xml, DumpHasOneElementPerFieldAndRepeatedListEntries) {
    Bag bag;
    // The braces fill kind, id, count, weight and level in declaration order; moving a field in
    // Item changes what these values mean.
    bag.items = {{Kind::Gem, "g1", 2, 1e-7f, 4}, {Kind::Chest, "", 0, NAN, std::nullopt}};
    bag.slots = {1, 2};
    const char* expected = R"(<?xml version="1.0" encoding="utf-8"?>
<Bag>
  <coins>3</coins>
  <items>
    <Item>
      <kind>Gem</kind>
      <id>g1</id>
      <count>2</count>
      <weight>1E-07</weight>
      <level>4</level>
    </Item>
    <Item>
      <kind>Chest</kind>
      <id></id>
      <count>0</count>
      <weight>NaN</weight>
      <level nil="true" />
    </Item>
  </items>
  <slots>
    <int>1</int>
    <int>2</int>
  </slots>
  <best>
    <kind>Coin</kind>
    <id>none</id>
    <count>-1</count>
    <weight>0.5</weight>
    <level nil="true" />
  </best>
  <open>true</open>
</Bag>
)";
    EXPECT_EQ(Xml::toXml(bag, "Bag"), expected);
    EXPECT_NE(Xml::toXml(WithPlainEnum{}, "W").find("<p>1</p>"), std::string::npos); // no name table: the int
}

TEST(Xml, ReadsAListOfRecordsWithNamesNilAndEmptyText) {
    const char* text = R"(<?xml version="1.0"?>
<ArrayOfItem xmlns:i="http://www.w3.org/2001/XMLSchema-instance" xmlns="urn:x">
  <Item><id>abc</id><kind>Gem</kind><level i:nil="true"/><count>5</count></Item>
  <Item><kind>2</kind><id/><level>7</level><weight>INF</weight><extra>ignored</extra></Item>
  <Item><kind>Bogus</kind><count>lots</count><weight></weight></Item>
</ArrayOfItem>)";
    auto items = Xml::fromXmlList<Item>(text);
    ASSERT_TRUE(items.has_value());
    ASSERT_EQ(items->size(), 3u);
    const auto& a = (*items)[0];
    EXPECT_EQ(a.kind, Kind::Gem);
    EXPECT_EQ(a.id, "abc");
    EXPECT_EQ(a.count, 5);
    EXPECT_FALSE(a.level.has_value());
    const auto& b = (*items)[1];
    // A number is accepted in place of a name: Coin is 0, Gem 1, so 2 is Chest.
    EXPECT_EQ(b.kind, Kind::Chest);
    EXPECT_EQ(b.id, ""); // empty text is empty, not the initial value
    EXPECT_EQ(b.level, 7);
    EXPECT_TRUE(std::isinf(b.weight));
    const auto& c = (*items)[2];
    EXPECT_EQ(c.kind, Kind::Coin);  // unknown name keeps the initial value
    EXPECT_EQ(c.count, -1);         // so does text that is not a number
    EXPECT_EQ(c.weight, 0.5f);      // and empty text for a number
    EXPECT_EQ(c.id, "none");        // a missing element keeps it too
}

TEST(Xml, DumpReadsBack) {
    Bag bag;
    bag.coins = 99;
    bag.items = {{Kind::Gem, "g", 1, 0.1f, 2}};
    bag.slots = {5};
    bag.open = false;
    Bag back;
    // Differs from both the initial 3 and the 99 in the text, so the check below passes through
    // reading alone. In the same way open is dumped as false because a new Bag starts with true.
    back.coins = 0;
    ASSERT_TRUE(Xml::fromXml(Xml::toXml(bag, "Bag"), back));
    EXPECT_EQ(back.coins, 99);
    ASSERT_EQ(back.items.size(), 1u);
    // Compared exactly: the dump has to write enough digits to give back the same float.
    EXPECT_EQ(back.items[0].weight, 0.1f);
    EXPECT_EQ(back.items[0].level, 2);
    EXPECT_EQ(back.slots, std::vector<int>{5});
    EXPECT_FALSE(back.open);
}

TEST(Xml, MalformedTextGivesNone) {
    std::string error;
    EXPECT_FALSE(Xml::fromXmlList<Item>("<a><b></a>", &error).has_value());
    EXPECT_FALSE(error.empty());
    // The error pointer may be left out. Empty text gives no list at all, which differs from a
    // list with no entries.
    EXPECT_FALSE(Xml::fromXmlList<Item>("").has_value());
}

} // namespace
} // namespace hm
