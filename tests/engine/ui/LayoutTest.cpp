/*
 * Runs layout groups, fitters and layout elements on small UI trees and compares the resulting
 * rects with numbers worked out by hand. A test builds a parent with a group or fitter, adds
 * children, then triggers layout in one of two ways: LayoutRebuilder::forceRebuildLayoutImmediate
 * on the parent, or stepFrames(1), which runs the frame's UI pass. Sizes are read from rect() and
 * places from topLeft, in the parent's local space with y pointing up. The parents have a centred
 * pivot, so a 500 wide row starts at x = -250.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace hm {
namespace {

class Layouts : public test::UiFixture {
 protected:
  // Top-left corner of a child in its parent's local space.
  static Vector2 topLeft(RectTransform* r) {
    // Corner 1 is the top-left one, measured from the child's own pivot, so adding localPosition
    // moves it into the parent's space. Rotation and scale of the child are not taken into
    // account.
    Vector3 c[4];
    r->getLocalCorners(c);
    const Vector3 p = r->localPosition() + c[1];
    return Vector2(p.x, p.y);
  }
};

struct GridCase {
  const char* name;
  GridLayoutGroup::Corner corner;
  GridLayoutGroup::Axis axis;
  GridLayoutGroup::Constraint constraint;
  int constraintCount;
  TextAnchor alignment;
  std::vector<Vector2> topLefts;  // of the 5 children, relative to the parent's top-left
};

void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }

// Takes its parameter through WithParamInterface, since TestWithParam would bring in a second
// ::testing::Test base beside the one that Layouts already has.
class GridLayout : public Layouts, public ::testing::WithParamInterface<GridCase> {};

// A 330 x 300 parent with padding 10, cells 100 x 50, spacing 5: three columns fit.
TEST_P(GridLayout, PlacesCellsFromTheStartCornerAlongTheStartAxis) {
  const GridCase& c = GetParam();
  // The inner width is 330 - 20 = 310, which three cells and two gaps (300 + 10) fill exactly. A
  // slightly narrower parent would change where the Flexible cases wrap.
  RectTransform* parent = rect("Grid", nullptr, Vector2::zero(), Vector2(330, 300));
  auto* grid = parent->gameObject()->addComponent<GridLayoutGroup>();
  grid->padding = RectOffset{10, 10, 10, 10};
  grid->cellSize = Vector2(100, 50);
  grid->spacing = Vector2(5, 5);
  grid->startCorner = c.corner;
  grid->startAxis = c.axis;
  grid->constraint = c.constraint;
  grid->constraintCount = c.constraintCount;
  grid->childAlignment = c.alignment;
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(RectTransform::create("Cell" + std::to_string(i), parent));
  LayoutRebuilder::forceRebuildLayoutImmediate(parent);
  // The parent's pivot is its centre, so half of 330 x 300 gives this corner. As y points up,
  // lower rows have more negative offsets.
  const Vector2 parentTopLeft(-165, 150);
  for (size_t i = 0; i < cells.size(); ++i) {
    EXPECT_EQ(cells[i]->rect().size(), Vector2(100, 50)) << c.name;
    EXPECT_EQ(topLeft(cells[i]) - parentTopLeft, c.topLefts[i]) << c.name << " cell " << i;
  }
}

// Steps between cells are 105 across and 55 down. Centred, two columns take 205 of the 310,
// leaving 105, so the first starts at 10 + 52.5 = 62.5. Bottom aligned, the lowest row has its top
// at -(300 - 10 - 50) = -240 and the next row goes above it at -185. From the upper right, the
// order within a row is mirrored while the columns stay put, as the block already fills the width.
INSTANTIATE_TEST_SUITE_P(
    Table, GridLayout,
    ::testing::Values(
        GridCase{"rows from the upper left", GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Horizontal,
                 GridLayoutGroup::Constraint::Flexible, 0, TextAnchor::UpperLeft,
                 {{10, -10}, {115, -10}, {220, -10}, {10, -65}, {115, -65}}},
        GridCase{"columns from the upper left, two per column", GridLayoutGroup::Corner::UpperLeft,
                 GridLayoutGroup::Axis::Vertical, GridLayoutGroup::Constraint::FixedRowCount, 2, TextAnchor::UpperLeft,
                 {{10, -10}, {10, -65}, {115, -10}, {115, -65}, {220, -10}}},
        GridCase{"rows from the upper right", GridLayoutGroup::Corner::UpperRight, GridLayoutGroup::Axis::Horizontal,
                 GridLayoutGroup::Constraint::Flexible, 0, TextAnchor::UpperLeft,
                 {{220, -10}, {115, -10}, {10, -10}, {220, -65}, {115, -65}}},
        GridCase{"two fixed columns, centred", GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Horizontal,
                 GridLayoutGroup::Constraint::FixedColumnCount, 2, TextAnchor::UpperCenter,
                 {{62.5f, -10}, {167.5f, -10}, {62.5f, -65}, {167.5f, -65}, {62.5f, -120}}},
        GridCase{"rows from the lower left, bottom aligned", GridLayoutGroup::Corner::LowerLeft,
                 GridLayoutGroup::Axis::Horizontal, GridLayoutGroup::Constraint::Flexible, 0, TextAnchor::LowerLeft,
                 {{10, -240}, {115, -240}, {220, -240}, {10, -185}, {115, -185}}}));

TEST_F(Layouts, HorizontalGroupSharesSurplusByFlexibleSizeAndSkipsIgnoredChildren) {
  RectTransform* row = rect("Row", nullptr, Vector2::zero(), Vector2(500, 40));
  auto* h = row->gameObject()->addComponent<HorizontalLayoutGroup>();
  h->padding = RectOffset{10, 10, 5, 5};
  h->spacing = 10;
  h->childForceExpandWidth = false;
  RectTransform* a = RectTransform::create("A", row);
  auto* ea = a->gameObject()->addComponent<LayoutElement>();
  ea->setPreferredWidth(100);
  RectTransform* b = RectTransform::create("B", row);
  auto* eb = b->gameObject()->addComponent<LayoutElement>();
  eb->setPreferredWidth(50);
  eb->setFlexibleWidth(1);
  // Placed between B and C on purpose: a slot or a gap given to this child would shift C.
  RectTransform* ignored = RectTransform::create("Floating", row);
  ignored->gameObject()->addComponent<LayoutElement>()->setIgnoreLayout(true);
  ignored->setSizeDelta(Vector2(7, 7));
  RectTransform* c = RectTransform::create("C", row);
  auto* ec = c->gameObject()->addComponent<LayoutElement>();
  ec->setPreferredWidth(50);
  ec->setFlexibleWidth(3);
  LayoutRebuilder::forceRebuildLayoutImmediate(row);
  // 500 - 20 padding - 20 spacing = 460; preferred 200; 260 surplus split 1 : 3.
  EXPECT_FLOAT_EQ(a->rect().width, 100);
  EXPECT_FLOAT_EQ(b->rect().width, 50 + 65);
  EXPECT_FLOAT_EQ(c->rect().width, 50 + 195);
  // The row's left edge is -250, plus 10 padding. The steps are a child's width plus 10 spacing:
  // 110 after A, 125 after B.
  EXPECT_FLOAT_EQ(topLeft(a).x, -240);
  EXPECT_FLOAT_EQ(topLeft(b).x, -240 + 110);
  EXPECT_FLOAT_EQ(topLeft(c).x, -240 + 110 + 125);
  EXPECT_FLOAT_EQ(a->rect().height, 30);  // controls the height too: the row's inner height
  EXPECT_EQ(ignored->rect().size(), Vector2(7, 7));
  EXPECT_FLOAT_EQ(h->preferredWidth(), 20 + 200 + 20);
}

TEST_F(Layouts, VerticalGroupWithoutControlOnlyPlacesChildrenAndSkipsInactiveOnes) {
  RectTransform* col = rect("Column", nullptr, Vector2::zero(), Vector2(200, 400));
  auto* v = col->gameObject()->addComponent<VerticalLayoutGroup>();
  v->spacing = 4;
  v->childControlWidth = v->childControlHeight = false;
  v->childForceExpandWidth = v->childForceExpandHeight = false;
  v->childAlignment = TextAnchor::UpperCenter;
  RectTransform* a = RectTransform::create("A", col);
  a->setSizeDelta(Vector2(50, 30));
  // Sits between the two visible children. B ends up 30 + 4 below the top, so the inactive child
  // adds neither height nor a second gap.
  RectTransform* hidden = RectTransform::create("Hidden", col);
  hidden->gameObject()->setActive(false);
  RectTransform* b = RectTransform::create("B", col);
  b->setSizeDelta(Vector2(80, 20));
  stepFrames(1);  // laid out by the frame's UI pass
  EXPECT_EQ(a->rect().size(), Vector2(50, 30));
  EXPECT_EQ(topLeft(a), Vector2(-25, 200));
  EXPECT_EQ(topLeft(b), Vector2(-40, 200 - 34));
}

TEST_F(Layouts, ContentSizeFitterWrapsALabelAndAGroupAroundTheirContent) {
  RectTransform* label = rect("Label", nullptr, Vector2::zero(), Vector2(10, 10));
  auto* text = label->gameObject()->addComponent<Text>();
  text->setText("Hello there");
  text->setFontSize(20);
  auto* fit = label->gameObject()->addComponent<ContentSizeFitter>();
  fit->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  stepFrames(1);
  const Vector2 size = label->rect().size();
  EXPECT_NEAR(size.x, text->preferredWidth(), 1e-3f);
  EXPECT_GT(size.x, 80);
  EXPECT_GT(size.y, 20);
  // No layout call follows the text change: the frame pass has to pick up the new preferred width
  // by itself.
  text->setText("Hello there, and more");
  stepFrames(1);
  EXPECT_GT(label->rect().width, size.x);

  RectTransform* list = rect("List", nullptr, Vector2::zero(), Vector2(100, 10));
  auto* v = list->gameObject()->addComponent<VerticalLayoutGroup>();
  v->spacing = 5;
  v->padding = RectOffset{0, 0, 10, 10};
  auto* listFit = list->gameObject()->addComponent<ContentSizeFitter>();
  listFit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  for (int i = 0; i < 3; ++i)
    RectTransform::create("Item", list)->gameObject()->addComponent<LayoutElement>()->setPreferredHeight(40);
  LayoutRebuilder::forceRebuildLayoutImmediate(list);
  EXPECT_FLOAT_EQ(list->rect().height, 20 + 3 * 40 + 2 * 5);
}

// The frame's pass lays out each layout root once: an object with a live controller whose parent
// has no live group. A switched-off group leaves its children to lay themselves out.
TEST_F(Layouts, TheFramePassRebuildsEachLayoutRootOnce) {
  struct Case {
    const char* what;
    bool groupEnabled;
    bool groupActive;
    bool fitterOnGroup;
    int rebuilds;
  };
  const Case cases[] = {
      {"a live group takes its children's layouts", true, true, false, 1},
      {"a group that also fits itself is still one root", true, true, true, 1},
      {"a switched-off group leaves two roots below it", false, true, false, 2},
      {"a switched-off group with a fitter of its own", false, true, true, 3},
      {"nothing under an inactive object", true, false, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RectTransform* list = rect("List", nullptr, Vector2::zero(), Vector2(100, 10));
    auto* group = list->gameObject()->addComponent<VerticalLayoutGroup>();
    if (c.fitterOnGroup) list->gameObject()->addComponent<ContentSizeFitter>();
    // Both items carry a fitter, so both become roots once the group is off. A fitter on the list
    // then makes the list a root as well, giving 3.
    for (int i = 0; i < 2; ++i)
      RectTransform::create("Item", list)->gameObject()->addComponent<ContentSizeFitter>();
    group->setEnabled(c.groupEnabled);
    list->gameObject()->setActive(c.groupActive);
    // The first frame settles the new tree and the count is taken over the second. It is a
    // difference because rebuildCount keeps running across cases. Live roots are rebuilt in that
    // second frame although nothing has changed.
    stepFrames(1);
    const int before = LayoutRebuilder::rebuildCount();
    stepFrames(1);
    EXPECT_EQ(LayoutRebuilder::rebuildCount() - before, c.rebuilds);
    // The list stays in the tree, so it is switched off to keep its roots out of the next case's
    // count.
    list->gameObject()->setActive(false);
  }
}

TEST_F(Layouts, HighestPriorityLayoutElementWins) {
  RectTransform* r = rect("Icon", nullptr, Vector2::zero(), Vector2(10, 10));
  auto* text = r->gameObject()->addComponent<Text>();
  text->setText("A rather long label");
  // Text and LayoutElement both offer a preferred width for this object, and the element's 33 is
  // taken while it is set.
  auto* e = r->gameObject()->addComponent<LayoutElement>();
  e->setPreferredWidth(33);
  EXPECT_FLOAT_EQ(LayoutUtility::getPreferredWidth(r), 33);
  e->setPreferredWidth(-1);  // no opinion: the text decides
  EXPECT_NEAR(LayoutUtility::getPreferredWidth(r), text->preferredWidth(), 1e-4f);
}

}  // namespace
}  // namespace hm
