#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace hm::game {

// Sizes the cells of its grid so that `columns` by `rows` cells fill its rectangle on any screen.
class GridLayoutSizeAdjustor : public Behaviour {
    HM_COMPONENT(GridLayoutSizeAdjustor)

public:
    bool dynamic = false;
    bool adjustableX = false;
    bool adjustableY = false;
    int rows = 1;
    int columns = 1;
    float width = 0.0f;
    float height = 0.0f;

    void UpdateGridSizes();

    void start() override;
    void update() override;

private:
    Ref<GridLayoutGroup> _grid;
    Ref<RectTransform> _rect;
    Vector2 _cellSize;
    Vector2 _spacing;
    RectOffset _padding;
};

} // namespace hm::game
