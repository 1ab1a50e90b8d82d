/*
 * Checks how anchors, pivot, sizeDelta and anchoredPosition turn into a rect and a position, and
 * how these follow resizing, moving, reparenting, copying and screen changes. The rects hang under
 * the fixture's root canvas, centred on a 1280 x 720 screen, so world coordinates are written as
 * 640 and 360 plus an offset. Results are read straight after the setters, except for the copy's
 * position and the resized canvas, which are read after stepFrames(1) has run the UI pass.
 */
#include <gtest/gtest.h>

#include <ostream>
#include "engine/core/Engine.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/ui/UiFixture.h"

namespace hm {
namespace {

struct RectCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  // Measured from the pivot: x is -pivot.x * width and y is -pivot.y * height, so a bottom-left
  // pivot gives (0, 0).
  Rect expectedRect;          // local
  Vector2 expectedLocalXY;    // pivot position in the parent's space
};

// Parent: 400 x 200, pivot at its centre, so its rect spans (-200, -100) to (200, 100).
void PrintTo(const RectCase& c, std::ostream* os) { *os << c.name; }

class RectLayout : public test::UiFixture, public ::testing::WithParamInterface<RectCase> {};
class RectTransforms : public test::UiFixture {};

TEST_P(RectLayout, AnchorsPivotAndSizeGiveTheRect) {
  const RectCase& c = GetParam();
  RectTransform* parent = rect("Parent", nullptr, Vector2::zero(), Vector2(400, 200));
  RectTransform* r = RectTransform::create("Child", parent);
  r->setAnchors(c.anchorMin, c.anchorMax);
  r->setPivot(c.pivot);
  r->setSizeDelta(c.sizeDelta);
  r->setAnchoredPosition(c.anchoredPosition);
  EXPECT_EQ(r->rect(), c.expectedRect) << c.name;
  const Vector3 lp = r->localPosition();
  EXPECT_EQ(Vector2(lp.x, lp.y), c.expectedLocalXY) << c.name;
  EXPECT_EQ(r->anchoredPosition(), c.anchoredPosition) << c.name;
}

// The size is the anchor span times the parent size, plus sizeDelta. The pivot lands at its own
// fraction of the anchor span, plus anchoredPosition. For the stretch along the top, the width is
// 1 * 400 + 0 = 400, the height 0 * 200 + 30 = 30, and the pivot is at x = 0, y = 100 - 10 = 90.
INSTANTIATE_TEST_SUITE_P(
    Table, RectLayout,
    ::testing::Values(
        RectCase{"centre point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, Rect(-50, -25, 100, 50), {0, 0}},
        RectCase{"centre point moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, -10}, {100, 50}, Rect(-50, -25, 100, 50), {30, -10}},
        RectCase{"bottom-left corner, pivot bottom-left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, Rect(0, 0, 100, 50), {-190, -80}},
        RectCase{"top-right corner, pivot top-right", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {60, 40}, Rect(-60, -40, 60, 40), {195, 95}},
        RectCase{"full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, Rect(-200, -100, 400, 200), {0, 0}},
        RectCase{"stretch with 10 px margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, Rect(-190, -90, 380, 180), {0, 0}},
        RectCase{"horizontal stretch along the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 30}, Rect(-200, -30, 400, 30), {0, 90}},
        RectCase{"left half", {0, 0}, {0.5f, 1}, {0, 0.5f}, {0, 0}, {0, 0}, Rect(0, -100, 200, 200), {-200, 0}}));

TEST_F(RectTransforms, OffsetsAreTheCornersRelativeToTheAnchors) {
  RectTransform* parent = rect("Parent", nullptr, Vector2::zero(), Vector2(400, 200));
  RectTransform* r = RectTransform::create("Child", parent);
  r->setAnchors(Vector2(0, 0), Vector2(1, 1));
  // offsetMin runs from the lower anchor to the bottom-left corner and offsetMax from the upper
  // anchor to the top-right one, so an inset at the top right is negative: 400 - 10 - 30 = 360 and
  // 200 - 20 - 40 = 140. Reading both back shows that setting the second leaves the first alone.
  r->setOffsetMin(Vector2(10, 20));
  r->setOffsetMax(Vector2(-30, -40));
  EXPECT_EQ(r->rect().size(), Vector2(360, 140));
  EXPECT_EQ(r->offsetMin(), Vector2(10, 20));
  EXPECT_EQ(r->offsetMax(), Vector2(-30, -40));
  Vector3 c[4];
  r->getWorldCorners(c);
  // Parent centre on the screen centre: its left edge at x = 440, bottom at y = 260.
  EXPECT_EQ(c[0], Vector3(450, 280, 0));
  EXPECT_EQ(c[2], Vector3(810, 420, 0));
}

TEST_F(RectTransforms, ResizingAParentMovesAnchoredChildrenAndStretchesStretchedOnes) {
  RectTransform* parent = rect("Parent", nullptr, Vector2::zero(), Vector2(400, 200));
  RectTransform* corner = RectTransform::create("Corner", parent);
  corner->setAnchors(Vector2(1, 1), Vector2(1, 1));
  corner->setSizeDelta(Vector2(20, 20));
  corner->setAnchoredPosition(Vector2(-10, -10));
  RectTransform* fill = RectTransform::create("Fill", parent);
  fill->setAnchors(Vector2(0, 0), Vector2(1, 1));
  fill->setSizeDelta(Vector2::zero());
  RectTransform* grand = RectTransform::create("Grand", fill);
  grand->setAnchors(Vector2(1, 0.5f), Vector2(1, 0.5f));
  // Resized after the children were placed, with no frame stepped, so the new positions must be
  // there at once. The corner rect stays 10 in from (300, 150), at (290, 140) from the centre.
  parent->setSizeDelta(Vector2(600, 300));
  EXPECT_EQ(corner->anchoredPosition(), Vector2(-10, -10));
  EXPECT_EQ(corner->position(), Vector3(640 + 290, 360 + 140, 0));
  EXPECT_EQ(fill->rect().size(), Vector2(600, 300));
  EXPECT_EQ(grand->position(), Vector3(640 + 300, 360, 0));  // followed through two levels
}

TEST_F(RectTransforms, MovingThroughTheTransformApiUpdatesTheAnchoredPosition) {
  RectTransform* r = rect("Moved", nullptr, Vector2(10, 10), Vector2(50, 50));
  r->setPosition(Vector3(700, 400, 0));
  // 700 - 640 and 400 - 360. With the anchors at the canvas centre, local and anchored positions
  // coincide.
  EXPECT_EQ(r->anchoredPosition(), Vector2(60, 40));
  r->setLocalPosition(Vector3(-5, 5, 0));
  EXPECT_EQ(r->anchoredPosition(), Vector2(-5, 5));
}

TEST_F(RectTransforms, ReparentingKeepsWorldPlaceOrLocalValuesAsAsked) {
  RectTransform* a = rect("A", nullptr, Vector2(-200, 0), Vector2(200, 200));
  RectTransform* b = rect("B", nullptr, Vector2(200, 0), Vector2(200, 200));
  RectTransform* child = rect("Child", a, Vector2(10, 0), Vector2(20, 20));
  const Vector3 world = child->position();
  // The child is at world x = 640 - 200 + 10 = 450 and B's centre is at 840, so staying in place
  // needs 450 - 840 = -390.
  child->setParent(b, true);
  EXPECT_EQ(child->position(), world);
  EXPECT_EQ(child->anchoredPosition(), Vector2(-390, 0));
  child->setParent(a, false);
  EXPECT_EQ(child->anchoredPosition(), Vector2(-390, 0));  // local values kept
  EXPECT_EQ(child->position(), Vector3(640 - 200 - 390, 360, 0));
}

TEST_F(RectTransforms, ACopyUnderAnotherParentIsPlacedByItsAnchorsThere) {
  RectTransform* small = rect("Small", nullptr, Vector2::zero(), Vector2(100, 100));
  RectTransform* big = rect("Big", nullptr, Vector2::zero(), Vector2(500, 300));
  RectTransform* badge = RectTransform::create("Badge", small);
  badge->setAnchors(Vector2(1, 1), Vector2(1, 1));
  badge->setSizeDelta(Vector2(10, 10));
  badge->setAnchoredPosition(Vector2(-5, -5));
  GameObject* copy = instantiate(badge->gameObject(), big);
  auto* rt = dynamic_cast<RectTransform*>(copy->transform());
  ASSERT_NE(rt, nullptr);
  // The copy has its anchored values at once, but its position is checked after the pass: the
  // top-right of Big is (250, 150) from the centre, less 5 on both axes.
  EXPECT_EQ(rt->anchoredPosition(), Vector2(-5, -5));
  stepFrames(1);  // the UI pass re-places rects whose parent changed behind their back
  EXPECT_EQ(rt->position(), Vector3(640 + 245, 360 + 145, 0));
}

TEST_F(RectTransforms, InsetAndSizeFromEdgesAndSizeWithCurrentAnchors) {
  RectTransform* parent = rect("Parent", nullptr, Vector2::zero(), Vector2(400, 200));
  RectTransform* r = RectTransform::create("Child", parent);
  // A call fixes one edge and the size along that axis, so two calls place the rect: left at -200
  // + 10 = -190, bottom at 100 - 20 - 30 = 50.
  r->setInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 10, 50);
  r->setInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 20, 30);
  Vector3 c[4];
  r->getLocalCorners(c);
  const Vector3 bl = r->localPosition() + c[0];
  EXPECT_EQ(bl, Vector3(-190, 100 - 20 - 30, 0));
  r->setAnchors(Vector2(0, 0), Vector2(0.5f, 1));
  // The anchors span half of 400, so a width of 120 needs sizeDelta.x = 120 - 200 = -80.
  r->setSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 120);
  EXPECT_FLOAT_EQ(r->rect().width, 120);
  EXPECT_FLOAT_EQ(r->sizeDelta().x, -80);
}

TEST_F(RectTransforms, ScreenPointsMapIntoRectsOfOverlayCanvases) {
  RectTransform* r = rect("Target", nullptr, Vector2(100, 50), Vector2(80, 40));
  Vector2 local;
  ASSERT_TRUE(RectTransformUtility::screenPointToLocalPointInRectangle(r, Vector2(750, 420), nullptr, local));
  EXPECT_EQ(local, Vector2(10, 10));
  // The rect's centre is at (740, 410), so (780, 430) is exactly its top-right corner and counts
  // as inside, while one unit further right is outside.
  EXPECT_TRUE(RectTransformUtility::rectangleContainsScreenPoint(r, Vector2(780, 430)));
  EXPECT_FALSE(RectTransformUtility::rectangleContainsScreenPoint(r, Vector2(781, 430)));
}

TEST_F(RectTransforms, RootCanvasFollowsTheScreenAndItsScaler) {
  EXPECT_EQ(canvas->rectTransform()->rect().size(), Vector2(1280, 720));
  Screen::setSize(800, 600);
  stepFrames(1);
  EXPECT_EQ(canvas->rectTransform()->rect().size(), Vector2(800, 600));
  EXPECT_EQ(canvas->rectTransform()->position(), Vector3(400, 300, 0));
}

}  // namespace
}  // namespace hm
