/*
 * Checks the grid vector helpers in MathUtils against hand-worked values: rotation, heading,
 * direction normalising and the bounds test. The tests share no state, so their order does not
 * matter.
 */
#include <gtest/gtest.h>

#include "game/citymap/MathUtils.h"

namespace hm::game {
namespace {

TEST(CityGridMaths, QuarterTurnsAreExactAndOtherAnglesRoundHalvesToEven) {
    struct Case {
        Vector2Int v;
        float angle;
        Vector2Int expected;
    };
    // Positive angles turn x towards y, so (2, 3) by 90 gives (-3, 2). By 45, (2, 0) becomes about
    // (1.41, 1.41) and rounds to (1, 1).
    const Case cases[] = {
        {{1, 0}, 0, {1, 0}},   {{1, 0}, 90, {0, 1}},   {{1, 0}, 180, {-1, 0}}, {{1, 0}, 270, {0, -1}},
        {{1, 0}, -90, {0, -1}}, {{2, 3}, 90, {-3, 2}}, {{2, 3}, 270, {3, -2}},  {{2, 0}, 45, {1, 1}},
        {{3, 4}, -270, {-4, 3}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MathUtils::RotateVector2Int(c.v, c.angle), c.expected) << c.v.x << "," << c.v.y << " by " << c.angle;
    }
}

TEST(CityGridMaths, HeadingsOfUnitDirectionsAndZeroForAnythingElse) {
    // Headings start at +y and grow towards +x, the opposite sense to RotateVector2Int.
    EXPECT_EQ(MathUtils::Vector2IntToRotation({0, 1}), 0.0f);
    EXPECT_EQ(MathUtils::Vector2IntToRotation({1, 0}), 90.0f);
    EXPECT_EQ(MathUtils::Vector2IntToRotation({0, -1}), 180.0f);
    EXPECT_EQ(MathUtils::Vector2IntToRotation({-1, 0}), 270.0f);
    // The fallback equals the heading of (0, 1), so the result alone cannot tell the two apart.
    EXPECT_EQ(MathUtils::Vector2IntToRotation({1, 1}), 0.0f);
    EXPECT_EQ(MathUtils::Vector2IntToRotation({0, 2}), 0.0f);
}

TEST(CityGridMaths, NormalisingADirectionPrefersTheXComponent) {
    EXPECT_EQ(MathUtils::NormalizeDirection({3, 5}), Vector2Int(1, 0));
    // Size plays no part: y decides only when x is 0.
    EXPECT_EQ(MathUtils::NormalizeDirection({-2, 9}), Vector2Int(-1, 0));
    EXPECT_EQ(MathUtils::NormalizeDirection({0, -7}), Vector2Int(0, -1));
    EXPECT_EQ(MathUtils::NormalizeDirection({0, 4}), Vector2Int(0, 1));
    EXPECT_EQ(MathUtils::NormalizeDirection({0, 0}), Vector2Int(0, 0));
}

TEST(CityGridMaths, OutOfBoundsTestsBothDimensions) {
    // The sides differ so that swapping width and height would show: (3, 1) would then fall
    // outside.
    const Grid2D<int> grid(4, 2);
    EXPECT_FALSE(MathUtils::IsOutOfBounds({0, 0}, grid));
    EXPECT_FALSE(MathUtils::IsOutOfBounds({3, 1}, grid));
    EXPECT_TRUE(MathUtils::IsOutOfBounds({4, 1}, grid));
    EXPECT_TRUE(MathUtils::IsOutOfBounds({3, 2}, grid));
    EXPECT_TRUE(MathUtils::IsOutOfBounds({-1, 0}, grid));
    EXPECT_TRUE(MathUtils::IsOutOfBounds({0, -1}, grid));
}

} // namespace
} // namespace hm::game
