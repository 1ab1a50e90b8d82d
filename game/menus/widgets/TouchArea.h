#pragma once

#include "engine/ui/Graphic.h"

namespace hm::game {

// An invisible rectangle that still takes touches: a transparent region that catches presses
// without drawing anything.
class TouchArea : public Graphic {
    HM_COMPONENT(TouchArea)

public:
    void onPopulateMesh(VertexHelper& vh) override { vh.clear(); }
};

} // namespace hm::game
