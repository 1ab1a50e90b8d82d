/*
 * Checks how plain structs become JSON and come back through the field lists that HM_FIELDS gives
 * them. Writing follows the listed order. Reading starts from the values the record already holds
 * and overwrites those whose JSON converts, so defaults survive missing or mistyped keys. A read
 * fails as a whole when the text isn't valid JSON or its top level isn't an object. The structs in
 * the first namespace supply the field kinds under test, and a type may bring its own form through
 * toJsonCustom and fromJsonCustom.
 */
#include "engine/text/Json.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace jsontest {

// Enums are stored as their number, C as 2, so a new order of the names would change the meaning
// of saved text.
enum class MyEnum { A, B, C };

struct Reward {
    int kind = 0;
    std::string id;
    // The listed names become the keys, in this order, so renaming a member changes the format.
    HM_FIELDS(kind, id)
    bool operator==(const Reward&) const = default;
};

struct PlayerData {
    int coins = 0;
    std::string name;
    std::vector<Reward> rewards;
    MyEnum e = MyEnum::A;
    std::map<std::string, int> m;
    HM_FIELDS(coins, name, rewards, e, m)
    bool operator==(const PlayerData&) const = default;
};

struct Everything {
    bool flag = false;
    std::int8_t small = 0;
    unsigned count = 0;
    std::int64_t big = 0;
    std::uint64_t huge = 0;
    float f = 0;
    double d = 0;
    std::optional<int> maybe;
    std::optional<Reward> maybeReward;
    std::array<int, 3> triple{};
    std::list<std::string> names;
    std::map<int, Reward> byId;
    std::vector<std::vector<int>> grid;
    HM_FIELDS(flag, small, count, big, huge, f, d, maybe, maybeReward, triple, names, byId, grid)
    bool operator==(const Everything&) const = default;
};

// Each field starts at a value unlike that of an empty one, so a kept default can be told from a
// field that was reset to zero.
struct Defaults {
    int a = 7;
    std::string s = "keep";
    std::vector<int> list{1, 2};
    Reward r{3, "r"};
    float f = 1.5f;
    HM_FIELDS(a, s, list, r, f)
};

struct FloatBox {
    float v = 0;
    HM_FIELDS(v)
};

// A type with its own text form, found by argument-dependent lookup.
struct Rgb {
    int r = 0, g = 0, b = 0;
};
inline nlohmann::ordered_json toJsonCustom(const Rgb& c) {
    // '#', six digits and the terminating zero fill the 8 bytes exactly. Masking with 255 holds
    // each channel to two digits; 300 would be written as 2C.
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", c.r & 255, c.g & 255, c.b & 255);
    return buf;
}
inline bool fromJsonCustom(const nlohmann::ordered_json& j, Rgb& out) {
    if (!j.is_string()) return false;
    // The X conversion needs unsigned targets. The temporaries also leave out unchanged when fewer
    // than three channels can be read.
    unsigned r, g, b;
    if (std::sscanf(j.get<std::string>().c_str(), "#%02X%02X%02X", &r, &g, &b) != 3) return false;
    out = {static_cast<int>(r), static_cast<int>(g), static_cast<int>(b)};
    return true;
}
struct Painted {
    Rgb colour;
    HM_FIELDS(colour)
};

} // namespace jsontest

namespace hm {
namespace {

using namespace jsontest;

PlayerData samplePlayer() {
    PlayerData p;
    p.coins = 120;
    p.name = "Ann";
    p.rewards = {{1, "gem"}, {2, "chest"}};
    p.e = MyEnum::C;
    // The map sorts its keys, so "a" comes first in the text although "b" is given first.
    p.m = {{"b", 2}, {"a", 1}};
    return p;
}

TEST(Json, WritesFieldsInDeclarationOrderWithoutWhitespace) {
    EXPECT_EQ(Json::toJson(samplePlayer()),
              R"({"coins":120,"name":"Ann","rewards":[{"kind":1,"id":"gem"},{"kind":2,"id":"chest"}],"e":2,"m":{"a":1,"b":2}})");
    EXPECT_EQ(Json::toJson(PlayerData{}), R"({"coins":0,"name":"","rewards":[],"e":0,"m":{}})");
}

TEST(Json, NestedListEnumAndMapRoundTrip) {
    PlayerData in = samplePlayer();
    PlayerData out;
    ASSERT_TRUE(Json::fromJson(Json::toJson(in), out));
    EXPECT_EQ(out, in);

    Everything all;
    all.flag = true;
    // An 8-bit integer is a character type in C++, so this also shows that it is stored as a
    // number.
    all.small = -128;
    // This is beyond a signed 32-bit int. In the same way huge is beyond a signed 64-bit one, and
    // a double couldn't hold it exactly.
    all.count = 4000000000u;
    all.big = std::numeric_limits<std::int64_t>::min();
    all.huge = std::numeric_limits<std::uint64_t>::max();
    all.f = 0.1f;
    all.d = 0.1;
    all.maybe = 5;
    all.maybeReward = Reward{4, "x"};
    all.triple = {7, 8, 9};
    all.names = {"a", "b"};
    // JSON keys are strings, so the integer keys, the negative one included, have to become text
    // and be parsed back.
    all.byId = {{-3, {1, "neg"}}, {10, {2, "ten"}}};
    all.grid = {{1, 2}, {}, {3}};
    Everything back;
    ASSERT_TRUE(Json::fromJson(Json::toJson(all), back)) << Json::toJson(all);
    EXPECT_EQ(back, all);
}

TEST(Json, MissingKeysKeepInitialValuesAndUnknownKeysAreIgnored) {
    Defaults d;
    ASSERT_TRUE(Json::fromJson(R"({"a":9,"unknown":{"deep":[1,2,3]},"other":null})", d));
    EXPECT_EQ(d.a, 9);
    EXPECT_EQ(d.s, "keep");
    EXPECT_EQ(d.list, (std::vector<int>{1, 2}));
    EXPECT_EQ(d.r, (Reward{3, "r"}));
    EXPECT_EQ(d.f, 1.5f);

    Defaults partial;
    ASSERT_TRUE(Json::fromJson(R"({"r":{"id":"only id"}})", partial));
    EXPECT_EQ(partial.r, (Reward{3, "only id"})); // nested record read over its initial value
}

TEST(Json, WrongTypesKeepTheInitialValue) {
    struct Case {
        const char* json;
    };
    // Each row spoils one field, and all fields are checked after it. 1e20 is too large for an int
    // and 1e300 for a float. A list with one bad element is refused whole: [1,"two",3] leaves {1,
    // 2} and not {1, 3}.
    const Case cases[] = {
        {R"({"a":"9"})"},     {R"({"a":9.5})"},       {R"({"a":1e20})"},     {R"({"a":true})"},
        {R"({"s":7})"},       {R"({"s":null})"},      {R"({"list":{"x":1}})"}, {R"({"list":[1,"two",3]})"},
        {R"({"r":[1,2]})"},   {R"({"f":"fast"})"},    {R"({"f":1e300})"},    {R"({"a":null})"},
    };
    for (const auto& c : cases) {
        Defaults d;
        // A field of the wrong type isn't a failed read, so true alone doesn't tell a caller that
        // every field was taken.
        ASSERT_TRUE(Json::fromJson(c.json, d)) << c.json;
        EXPECT_EQ(d.a, 7) << c.json;
        EXPECT_EQ(d.s, "keep") << c.json;
        EXPECT_EQ(d.list, (std::vector<int>{1, 2})) << c.json;
        EXPECT_EQ(d.r, (Reward{3, "r"})) << c.json;
        EXPECT_EQ(d.f, 1.5f) << c.json;
    }
    Everything e;
    // Values out of range are refused, not wrapped: 300 would become 44 in 8 bits, and -1 the
    // largest unsigned value.
    ASSERT_TRUE(Json::fromJson(R"({"small":300,"count":-1})", e));
    EXPECT_EQ(e.small, 0);
    EXPECT_EQ(e.count, 0u);
    Defaults whole;
    ASSERT_TRUE(Json::fromJson(R"({"a":3.0})", whole));
    EXPECT_EQ(whole.a, 3); // a whole number written as a double is still that int
}

TEST(Json, AReportingReadNamesEveryFieldThatKeptItsInitialValue) {
    struct Case {
        const char* json;
        std::vector<std::string> unread;
    };
    // Nested fields are named by a dotted path: "r.kind" when one member fails, plain "r" when the
    // whole value isn't an object. A list is named once, without the index of the bad element.
    // Null and unknown keys aren't reported.
    const Case cases[] = {
        {R"({"a":5,"s":"x","list":[4],"r":{"kind":1,"id":"q"},"f":2})", {}},
        {R"({"a":1e20})", {"a"}},
        {R"({"a":"9","list":[1,"two",3]})", {"a", "list"}},
        {R"({"r":{"kind":"one","id":"q"}})", {"r.kind"}},
        {R"({"r":[1,2]})", {"r"}},
        {R"({"a":null,"f":null})", {}},  // how non-finite floats are written; not a loss
        {R"({"unknown":"ignored"})", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        Defaults d;
        std::vector<std::string> unread;
        ASSERT_TRUE(Json::fromJsonValue(*Json::parse(c.json), d, unread));
        EXPECT_EQ(unread, c.unread);
    }
    Defaults kept;
    std::vector<std::string> unread;
    ASSERT_TRUE(Json::fromJsonValue(*Json::parse(R"({"a":"x","s":"new"})"), kept, unread));
    EXPECT_EQ(kept.s, "new") << "the fields that convert are read";
    EXPECT_EQ(kept.a, 7);
    // An ordinary read afterwards reports nowhere.
    std::vector<std::string> before = unread;
    ASSERT_TRUE(Json::fromJson(R"({"a":"x"})", kept));
    // If the list stayed registered after the reporting read, this second bad "a" would have been
    // added to it.
    EXPECT_EQ(unread, before);
}

TEST(Json, InvalidJsonFailsAndLeavesTheRecordUntouched) {
    // Besides broken text, the list holds valid JSON whose top level is an array, a number or a
    // string; a record needs an object.
    for (const char* bad : {"", "{", R"({"a":1,})", R"({"a":})", "nul", R"({"a":1} trailing)", "[1,2]", "42", R"("text")"}) {
        Defaults d;
        // Unlike the default of 7, so a read that reset the record before failing would be noticed
        // too.
        d.a = 11;
        std::string error;
        EXPECT_FALSE(Json::fromJson(bad, d, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
        EXPECT_EQ(d.a, 11) << bad;
        EXPECT_FALSE(Json::read<Defaults>(bad).has_value()) << bad;
    }
}

TEST(Json, FloatsUseShortestRoundTripText) {
    struct Case {
        float value;
        const char* json;
    };
    // The texts are those of the float itself; widened to double, 0.1f would need many more
    // digits. Negative zero keeps its ".0", since an integer 0 has no sign to preserve.
    const Case cases[] = {
        {0.1f, R"({"v":0.1})"},
        {1e-7f, R"({"v":1e-07})"},
        {3.4028235e38f, R"({"v":3.4028235e+38})"},
        {30.0f, R"({"v":30})"},
        {22.5f, R"({"v":22.5})"},
        {-0.0f, R"({"v":-0.0})"},
    };
    for (const auto& c : cases) {
        FloatBox box{c.value};
        EXPECT_EQ(Json::toJson(box), c.json);
        // No row uses 123, so a read that left the field alone would fail the comparison.
        FloatBox back{123.0f};
        ASSERT_TRUE(Json::fromJson(c.json, back));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back.v), std::bit_cast<std::uint32_t>(c.value)) << c.json;
    }
}

TEST(Json, EveryFiniteFloatReadsBackExactly) {
    std::uint32_t state = 987654321;
    for (int i = 0; i < 20000; ++i) {
        state = state * 1664525u + 1013904223u;
        float f = std::bit_cast<float>(state);
        // Infinity and NaN are written as null and can't come back, so they are left out here.
        if (!std::isfinite(f)) continue;
        FloatBox back;
        std::string text = Json::toJson(FloatBox{f});
        ASSERT_TRUE(Json::fromJson(text, back)) << text;
        ASSERT_EQ(std::bit_cast<std::uint32_t>(back.v), std::bit_cast<std::uint32_t>(f)) << text;
    }
}

TEST(Json, NonFiniteFloatIsNullAndReadsAsTheInitialValue) {
    EXPECT_EQ(Json::toJson(FloatBox{std::numeric_limits<float>::quiet_NaN()}), R"({"v":null})");
    FloatBox back{2.0f};
    ASSERT_TRUE(Json::fromJson(R"({"v":null})", back));
    // Null leaves a plain field as it was, so a NaN that was saved comes back as whatever the
    // target record held, here 2.
    EXPECT_EQ(back.v, 2.0f);
}

TEST(Json, OptionalIsNullWhenEmpty) {
    Everything e;
    e.maybe = 3;
    // For an optional, null is a value in its own right and clears the 3. The empty maybeReward
    // gets a new Reward first, and its id is then read into that.
    ASSERT_TRUE(Json::fromJson(R"({"maybe":null,"maybeReward":{"id":"z"}})", e));
    EXPECT_FALSE(e.maybe.has_value());
    ASSERT_TRUE(e.maybeReward.has_value());
    EXPECT_EQ(e.maybeReward->id, "z");
    // An empty optional is still written, as null. If its key were left out, reading would keep an
    // old value in the target.
    EXPECT_NE(Json::toJson(Everything{}).find(R"("maybe":null)"), std::string::npos);
}

TEST(Json, CustomFormAndComposition) {
    Painted p{{255, 128, 0}};
    // Each channel becomes two hex digits: 255 is FF, 128 is 80 and 0 is 00.
    EXPECT_EQ(Json::toJson(p), R"({"colour":"#FF8000"})");
    Painted back;
    ASSERT_TRUE(Json::fromJson(R"({"colour":"#0A0B0C"})", back));
    EXPECT_EQ(back.colour.g, 11);

    JsonValue message = JsonValue::object();
    message["type"] = "save";
    // The record goes in as a subtree and not as quoted text, so it can be read back without a
    // second parse.
    message["data"] = Json::toJsonValue(samplePlayer());
    PlayerData fromMessage;
    ASSERT_TRUE(Json::fromJsonValue(message["data"], fromMessage));
    EXPECT_EQ(fromMessage, samplePlayer());
}

TEST(Json, InvalidUtf8InTextIsReplacedNotThrown) {
    Reward r{1, "bad\xFF"};
    // The JSON library by default throws when it writes invalid UTF-8. The lone FF must come out
    // as one replacement character, EF BF BD, instead.
    EXPECT_EQ(Json::toJson(r), "{\"kind\":1,\"id\":\"bad\xEF\xBF\xBD\"}");
}

} // namespace
} // namespace hm
