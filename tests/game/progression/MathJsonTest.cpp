/*
 * Checks how curves, vectors and colours are read from JSON text into game data, and how curves
 * and vectors are written back. Small values go straight through Json::fromJson and Json::toJson,
 * while MultipliersData and DayTimeConfig show the same reading inside a larger object. There a
 * bad field keeps its earlier value and the other fields still load, whereas a bad vector read on
 * its own makes fromJson return false.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/text/Json.h"
#include "game/progression/campaign/DayTimeConfig.h"
#include "game/progression/campaign/MathJson.h"
#include "game/progression/campaign/MultipliersData.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

using MathJsonTest = test::EngineFixture;

TEST_F(MathJsonTest, CurvesReadKeysAndWriteThemBack) {
    AnimationCurve curve;
    // The keys are out of time order on purpose, and only the last one gives its own tangents.
    ASSERT_TRUE(Json::fromJson("[[4, 1.5], [0, 1], [10, 3, 0.5, 0.25]]", curve));
    ASSERT_EQ(curve.length(), 3);
    EXPECT_FLOAT_EQ(curve.evaluate(4), 1.5f);   // keys are sorted on read
    EXPECT_FLOAT_EQ(curve.evaluate(-2), 1.0f);  // clamped outside the keys
    EXPECT_FLOAT_EQ(curve.evaluate(20), 3.0f);
    EXPECT_FLOAT_EQ(curve[2].inTangent, 0.5f);
    EXPECT_NE(curve[1].inTangent, 0.0f);        // a two-number key gets a smooth slope

    // The round trip compares tangents too: text holding only time and value would have its slopes
    // worked out afresh on reading, losing the 0.5 and 0.25.
    AnimationCurve back;
    ASSERT_TRUE(Json::fromJson(Json::toJson(curve), back));
    ASSERT_EQ(back.length(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(back[i].time, curve[i].time);
        EXPECT_FLOAT_EQ(back[i].value, curve[i].value);
        EXPECT_FLOAT_EQ(back[i].inTangent, curve[i].inTangent);
        EXPECT_FLOAT_EQ(back[i].outTangent, curve[i].outTangent);
    }

    AnimationCurve flat;
    ASSERT_TRUE(Json::fromJson("2.5", flat));
    EXPECT_FLOAT_EQ(flat.evaluate(-100), 2.5f);
    EXPECT_FLOAT_EQ(flat.evaluate(100), 2.5f);
}

TEST_F(MathJsonTest, ABadCurveKeepsTheFieldAndSaysWhy) {
    MultipliersData data;
    // The starting value 2 differs from the 1 in the bad curve's first key, so a half-applied read
    // would show.
    data.EnemyHealthMultiplier = AnimationCurve({Keyframe(0, 2)});
    ASSERT_TRUE(Json::fromJson(R"({"EnemyHealthMultiplier": [[0, 1], [2]], "EnemyDamageMultiplier": {"a": 1},
                                  "EliteEnemyDamageMultiplier": [[0, 1], [4, 1.5]]})",
                               data));
    EXPECT_FLOAT_EQ(data.EnemyHealthMultiplier.evaluate(0), 2.0f);
    EXPECT_FLOAT_EQ(data.EnemyDamageMultiplier.evaluate(7), 1.0f);  // left out of the data: flat 1
    EXPECT_FLOAT_EQ(data.EliteEnemyDamageMultiplier.evaluate(4), 1.5f);
    EXPECT_TRUE(log->containsError("A curve key must be"));
    EXPECT_TRUE(log->containsError("A curve must be a list of keys"));
}

TEST_F(MathJsonTest, VectorsAndColours) {
    DayTimeConfig d;
    ASSERT_TRUE(d.loadFromJson(R"({"SkyColor": "#FF000080", "EquatorColor": [0, 0.5, 1], "GroundColor": {"g": 1},
                                  "Color": "nothex", "Rotation": [10, 20, 30], "RainType": 2})"));
    EXPECT_FLOAT_EQ(d.SkyColor.r, 1.0f);
    // The last hex pair is alpha: 80 in hex is 128, so about 0.502.
    EXPECT_NEAR(d.SkyColor.a, 128.0f / 255.0f, 1e-6);
    EXPECT_FLOAT_EQ(d.EquatorColor.b, 1.0f);
    EXPECT_FLOAT_EQ(d.EquatorColor.a, 1.0f);
    EXPECT_FLOAT_EQ(d.GroundColor.g, 1.0f);
    EXPECT_FLOAT_EQ(d.GroundColor.r, DayTimeConfig().GroundColor.r);  // keys not given stay
    EXPECT_FLOAT_EQ(d.Color.r, DayTimeConfig().Color.r);               // unreadable: kept
    EXPECT_EQ(d.Rotation, Vector3(10, 20, 30));
    EXPECT_EQ(d.RainType, RainType::Heavy);

    Vector2Int cell{1, 1};
    // Fractions and a wrong number of elements are both refused for an integer vector.
    EXPECT_FALSE(Json::fromJson("[1.5, 2]", cell));
    EXPECT_FALSE(Json::fromJson("[1, 2, 3]", cell));
    EXPECT_TRUE(Json::fromJson("[4, -2]", cell));
    EXPECT_EQ(cell, Vector2Int(4, -2));
    EXPECT_EQ(Json::toJson(cell), "[4,-2]");
    EXPECT_EQ(Json::toJson(Vector3(0.5f, 1, 0)), "[0.5,1,0]");
}

} // namespace
} // namespace hm::game
