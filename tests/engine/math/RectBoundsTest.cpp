/*
 * Checks the edge rules of the float rectangle, the cell rectangle and the 3D box, which differ:
 * Rect and RectInt leave out their max edges, while Bounds includes its faces. Rect and RectInt
 * are built from a corner and a size, Bounds from a centre and a full size. Several tests change
 * one object step by step, so later expectations depend on the earlier calls.
 */
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/RectInt.h"
#include "tests/engine/math/MathExpect.h"

#include <gtest/gtest.h>

using hm::Bounds;
using hm::Rect;
using hm::RectInt;
using hm::Vector2;
using hm::Vector2Int;
using hm::Vector3;

TEST(Rect, EdgesCentreAndSize) {
    Rect r = Rect::minMaxRect(1, 2, 5, 8);
    EXPECT_EQ(r, (Rect{1, 2, 4, 6}));
    EXPECT_EQ(r.xMax(), 5.0f);
    EXPECT_EQ(r.yMax(), 8.0f);
    EXPECT_EQ(r.center(), (Vector2{3, 5}));
    EXPECT_EQ(r.size(), (Vector2{4, 6}));
    r.setXMin(0); // moves only the left edge
    EXPECT_EQ(r.xMax(), 5.0f);
    EXPECT_EQ(r.width, 5.0f);
    r.setCenter({0, 0});
    // The width is 5 after the left edge moved, so centring on the origin puts the corner at -5 /
    // 2 and -6 / 2.
    EXPECT_EQ(r.min(), (Vector2{-2.5f, -3}));
}

TEST(Rect, ContainsIncludesMinEdgesOnly) {
    const Rect r{0, 0, 10, 5};
    struct Case {
        Vector2 p;
        bool inside;
    };
    const Case cases[] = {{{0, 0}, true},   {{5, 2}, true},   {{10, 2}, false}, {{5, 5}, false},
                          {{-0.01f, 1}, false}, {{9.99f, 4.99f}, true}};
    for (const Case& c : cases) EXPECT_EQ(r.contains(c.p), c.inside) << c.p;
    // Negative sizes extend back from (10, 5), so this covers the same area as r. It contains
    // points when the second argument allows inversion.
    const Rect inverted{10, 5, -10, -5};
    EXPECT_FALSE(inverted.contains({5, 2}));
    EXPECT_TRUE(inverted.contains({5, 2}, true));
}

TEST(Rect, OverlapsNeedsSharedArea) {
    const Rect a{0, 0, 10, 10};
    EXPECT_TRUE(a.overlaps({5, 5, 10, 10}));
    EXPECT_FALSE(a.overlaps({10, 0, 5, 5})); // touching edge
    EXPECT_FALSE(a.overlaps({20, 20, 1, 1}));
    EXPECT_TRUE(a.overlaps({2, 2, 1, 1})); // inside
    EXPECT_TRUE(a.overlaps({15, 15, -10, -10}, true));
}

TEST(Rect, NormalisedCoordinates) {
    const Rect r{10, 20, 100, 50};
    // 10 + 0.5 * 100 = 60 and 20 + 1 * 50 = 70.
    EXPECT_EQ(r.normalizedToPoint({0.5f, 1}), (Vector2{60, 70}));
    EXPECT_EQ(r.pointToNormalized({60, 70}), (Vector2{0.5f, 1}));
    // Points outside are clamped to 0 and 1 on each axis.
    EXPECT_EQ(r.pointToNormalized({-100, 1000}), (Vector2{0, 1}));
    // A zero size would divide by zero; the answer is 0 instead.
    EXPECT_EQ(Rect(0, 0, 0, 0).pointToNormalized({5, 5}), (Vector2{0, 0}));
}

TEST(RectInt, CellsContainmentAndClamping) {
    RectInt r{2, 3, 3, 2};
    EXPECT_TRUE(r.contains({2, 3}));
    EXPECT_TRUE(r.contains({4, 4}));
    EXPECT_FALSE(r.contains({5, 4}));
    EXPECT_FALSE(r.contains({4, 5}));
    // Cells run along x first, then up in y: x from 2 to 4 and y from 3 to 4 make six.
    auto cells = r.allPositionsWithin();
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_EQ(cells.front(), Vector2Int(2, 3));
    EXPECT_EQ(cells[1], Vector2Int(3, 3));
    EXPECT_EQ(cells.back(), Vector2Int(4, 4));
    EXPECT_TRUE(r.overlaps({4, 4, 5, 5}));
    EXPECT_FALSE(r.overlaps({5, 3, 5, 5}));
    // The right edge moves from 5 to 4 and the top from 5 to 4, leaving 2 by 1.
    r.clampToBounds({0, 0, 4, 4});
    EXPECT_EQ(r, (RectInt{2, 3, 2, 1}));
    // With no area in common the size shrinks to zero and does not turn negative, so the cell list
    // is empty.
    r.clampToBounds({10, 10, 2, 2});
    EXPECT_EQ(r.width, 0);
    EXPECT_TRUE(r.allPositionsWithin().empty());
    EXPECT_EQ(RectInt(5, 5, -2, -2).min(), Vector2Int(3, 3));
}

TEST(Bounds, CentreExtentsAndCorners) {
    Bounds b{{1, 2, 3}, {2, 4, 6}};
    // The constructor takes the full size, and extents hold half of it.
    EXPECT_EQ(b.extents, (Vector3{1, 2, 3}));
    EXPECT_EQ(b.size(), (Vector3{2, 4, 6}));
    EXPECT_EQ(b.min(), (Vector3{0, 0, 0}));
    EXPECT_EQ(b.max(), (Vector3{2, 4, 6}));
    b.setMinMax({-1, -1, -1}, {1, 3, 5});
    EXPECT_EQ(b.center, (Vector3{0, 1, 2}));
    EXPECT_EQ(b.size(), (Vector3{2, 4, 6}));
}

TEST(Bounds, ContainsAndIntersectsIncludeTheFaces) {
    const Bounds b{{0, 0, 0}, {2, 2, 2}};
    EXPECT_TRUE(b.contains({1, 1, 1}));
    EXPECT_TRUE(b.contains({0, 0, 0}));
    EXPECT_FALSE(b.contains({1.01f, 0, 0}));
    EXPECT_TRUE(b.intersects({{2, 0, 0}, {2, 2, 2}}));  // touching faces
    // Half of 1.9 is 0.95, so this box starts at x = 2.05, beyond the face at 1.
    EXPECT_FALSE(b.intersects({{3, 0, 0}, {1.9f, 2, 2}}));
}

TEST(Bounds, EncapsulateAndExpandGrow) {
    // A box of zero size still counts as the point at its centre, so the origin stays inside as
    // the box grows.
    Bounds b{{0, 0, 0}, {0, 0, 0}};
    b.encapsulate(Vector3{2, -1, 0});
    b.encapsulate(Bounds{{-2, 0, 0}, {2, 2, 2}});
    EXPECT_EQ(b.min(), (Vector3{-3, -1, -1}));
    EXPECT_EQ(b.max(), (Vector3{2, 1, 1}));
    // The amount is added to the total size, half on each side: (5, 2, 2) becomes (7, 4, 4).
    b.expand(2.0f);
    EXPECT_EQ(b.size(), (Vector3{7, 4, 4}));
    b.expand(Vector3{1, 0, 0});
    EXPECT_EQ(b.size(), (Vector3{8, 4, 4}));
}

TEST(Bounds, ClosestPointAndRays) {
    const Bounds b{{0, 0, 0}, {2, 2, 2}};
    // Each coordinate is clamped to -1..1 on its own, so 0.5 stays as it is.
    EXPECT_EQ(b.closestPoint({5, 0.5f, -3}), (Vector3{1, 0.5f, -1}));
    EXPECT_FLOAT_EQ(b.sqrDistance({3, 0, 0}), 4.0f);
    float d = -1;
    EXPECT_TRUE(b.intersectRay({-5, 0, 0}, {1, 0, 0}, &d));
    // The ray starts at x = -5 and meets the near face at x = -1.
    EXPECT_FLOAT_EQ(d, 4.0f);
    EXPECT_FALSE(b.intersectRay({-5, 0, 0}, {-1, 0, 0}));
    EXPECT_FALSE(b.intersectRay({-5, 3, 0}, {1, 0, 0}));
    // A start inside the box counts as a hit at distance 0.
    EXPECT_TRUE(b.intersectRay({0, 0, 0}, {0, 1, 0}, &d));
    EXPECT_EQ(d, 0.0f);
}
