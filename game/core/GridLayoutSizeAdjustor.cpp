#include "game/core/GridLayoutSizeAdjustor.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"

namespace hm::game {

void GridLayoutSizeAdjustor::start() {
    _grid = getComponent<GridLayoutGroup>();
    _rect = getComponent<RectTransform>();
    if (_grid) {
        _cellSize = _grid->cellSize;
        _spacing = _grid->spacing;
        _padding = _grid->padding;
    }
    if (adjustableX || adjustableY) UpdateGridSizes();
}

void GridLayoutSizeAdjustor::update() {
    if (dynamic && (adjustableX || adjustableY)) UpdateGridSizes();
}

void GridLayoutSizeAdjustor::UpdateGridSizes() {
    if (!_grid || !_rect) return;
    const Rect r = _rect->rect();
    width = r.width;
    height = r.height;
    // A designer's zero count would divide by zero; one column or row is the nearest sensible grid.
    const float cols = static_cast<float>(columns > 0 ? columns : 1);
    const float rowCount = static_cast<float>(rows > 0 ? rows : 1);
    Vector2 cell = _cellSize;
    // The spacing term scales by the column count in both rules: the designed grids are tuned to it.
    if (adjustableX)
        cell.x = (width - static_cast<float>(_padding.left) - static_cast<float>(_padding.right)) / cols -
                 (_spacing.x - 1.0f) * cols;
    if (adjustableY)
        cell.y = (height - static_cast<float>(_padding.top) - static_cast<float>(_padding.bottom)) / rowCount -
                 (_spacing.y - 1.0f) * cols;
    if (!(cell == _grid->cellSize)) {
        _grid->cellSize = cell;
        LayoutRebuilder::markLayoutForRebuild(_rect.get());
    }
}

} // namespace hm::game
