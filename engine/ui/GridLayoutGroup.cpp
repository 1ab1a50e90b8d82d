/*
 * Lays out children as equal cells in rows and columns. The two calculate methods report how much
 * room the grid wants, and setCellsAlongAxis then sizes the children in the horizontal pass and
 * positions them in the vertical one. The passes must run horizontal first: the flexible row count
 * is read from the rect's width, and positions need both dimensions. Sizes and positions all come
 * from cellSize and spacing, so a child's own preferred size plays no part.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace hm {

void GridLayoutGroup::calculateLayoutInputHorizontal() {
  LayoutGroup::calculateLayoutInputHorizontal();
  const int n = count();
  // A constraint count of zero or less is treated as 1, which also keeps the divisions below
  // valid.
  const int cc = std::max(1, constraintCount);
  int minColumns = 0, preferredColumns = 0;
  if (constraint == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = cc;
  } else if (constraint == Constraint::FixedRowCount) {
    // Rounds up to whole columns: 7 children in 3 rows give 2.33, so 3 columns. The 0.001 keeps a
    // quotient that lands a hair above a whole number from adding a column.
    minColumns = preferredColumns = static_cast<int>(std::ceil(n / static_cast<float>(cc) - 0.001f));
  } else {
    minColumns = 1;
    // Prefers a roughly square grid: 7 children give a root of 2.65, so 3 columns.
    preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
  }
  const float pad = static_cast<float>(padding.horizontal());
  // Each column brings one spacing, and the last one is taken off again: 3 columns of 100 with
  // spacing 10 make 330 - 10 = 320, plus padding.
  setLayoutInputForAxis(pad + (cellSize.x + spacing.x) * minColumns - spacing.x,
                        pad + (cellSize.x + spacing.x) * preferredColumns - spacing.x, -1, 0);
}

void GridLayoutGroup::calculateLayoutInputVertical() {
  const int n = count();
  const int cc = std::max(1, constraintCount);
  int minRows = 0;
  if (constraint == Constraint::FixedColumnCount) {
    minRows = static_cast<int>(std::ceil(n / static_cast<float>(cc) - 0.001f));
  } else if (constraint == Constraint::FixedRowCount) {
    minRows = cc;
  } else {
    // Uses the width as it stands now, so the row count is right only once the horizontal pass has
    // settled it. Width 320 with cells of 100 and spacing 10 gives 330 / 110 = 3 columns, and 7
    // children then need 3 rows.
    const float width = rectTransform()->rect().width;
    const float step = cellSize.x + spacing.x;
    const int cellCountX =
        step > 0 ? std::max(1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) / step)))
                 : 1;
    minRows = static_cast<int>(std::ceil(n / static_cast<float>(cellCountX)));
  }
  const float minSpace = static_cast<float>(padding.vertical()) + (cellSize.y + spacing.y) * minRows - spacing.y;
  setLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::setCellsAlongAxis(int axis) {
  const int n = count();
  if (axis == 0) {
    // Sizes first; positions need both axes and are set in the vertical pass.
    for (RectTransform* child : rectChildren_) {
      child->setAnchors(Vector2(0, 1), Vector2(0, 1));
      child->setSizeDelta(cellSize);
    }
    return;
  }
  // Also guarantees n >= 1 for the std::clamp calls below, whose upper bound must not be under 1.
  if (n == 0) return;
  const Rect r = rectTransform()->rect();
  const int cc = std::max(1, constraintCount);
  int cellCountX = 1, cellCountY = 1;
  if (constraint == Constraint::FixedColumnCount) {
    cellCountX = cc;
    // Integer division rounded up: 7 children in 3 columns give 2 + 1 = 3 rows.
    if (n > cellCountX) cellCountY = n / cellCountX + (n % cellCountX > 0 ? 1 : 0);
  } else if (constraint == Constraint::FixedRowCount) {
    cellCountY = cc;
    if (n > cellCountY) cellCountX = n / cellCountY + (n % cellCountY > 0 ? 1 : 0);
  } else {
    const float stepX = cellSize.x + spacing.x, stepY = cellSize.y + spacing.y;
    // With no positive step any number of cells fits, so one line takes all children; the clamps
    // below bring the count back to n.
    cellCountX = stepX <= 0 ? INT_MAX
                            : std::max(1, static_cast<int>(std::floor((r.width - padding.horizontal() + spacing.x + 0.001f) / stepX)));
    cellCountY = stepY <= 0 ? INT_MAX
                            : std::max(1, static_cast<int>(std::floor((r.height - padding.vertical() + spacing.y + 0.001f) / stepY)));
  }
  // The corner's value holds two flags: odd means right, 2 and up means lower. LowerRight = 3
  // gives 1 and 1.
  const int cornerX = static_cast<int>(startCorner) % 2;
  const int cornerY = static_cast<int>(startCorner) / 2;
  int cellsPerMainAxis, actualX, actualY;
  if (startAxis == Axis::Horizontal) {
    cellsPerMainAxis = cellCountX;
    // Counts only the cells in use, so that alignment works on the real block: 3 children where 5
    // columns fit give actualX = 3.
    actualX = std::clamp(cellCountX, 1, n);
    actualY = std::clamp(cellCountY, 1, static_cast<int>(std::ceil(n / static_cast<float>(cellsPerMainAxis))));
  } else {
    cellsPerMainAxis = cellCountY;
    actualY = std::clamp(cellCountY, 1, n);
    actualX = std::clamp(cellCountX, 1, static_cast<int>(std::ceil(n / static_cast<float>(cellsPerMainAxis))));
  }
  const Vector2 required(actualX * cellSize.x + (actualX - 1) * spacing.x, actualY * cellSize.y + (actualY - 1) * spacing.y);
  const Vector2 start(getStartOffset(0, required.x), getStartOffset(1, required.y));
  for (int i = 0; i < n; ++i) {
    int px, py;
    if (startAxis == Axis::Horizontal) {
      px = i % cellsPerMainAxis;
      py = i / cellsPerMainAxis;
    } else {
      px = i / cellsPerMainAxis;
      py = i % cellsPerMainAxis;
    }
    // Mirrors the index for right and lower corners: with 3 columns, px 0 becomes 2.
    if (cornerX == 1) px = actualX - 1 - px;
    if (cornerY == 1) py = actualY - 1 - py;
    RectTransform* child = rectChildren_[static_cast<size_t>(i)];
    setChildAlongAxis(child, 0, start.x + (cellSize.x + spacing.x) * px, cellSize.x);
    setChildAlongAxis(child, 1, start.y + (cellSize.y + spacing.y) * py, cellSize.y);
  }
}

}  // namespace hm
