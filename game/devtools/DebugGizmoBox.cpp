#include "game/devtools/DebugGizmoBox.h"

#include "engine/core/Transform.h"
#include "engine/render/DebugDraw.h"

namespace hm::game {

void DebugGizmoBox::drawGizmo() const {
    const Vector3 c = transform()->position();
    const Vector3 h = Size * 0.5f;
    auto corner = [&](int i) {
        return c + Vector3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
    };
    // Corners differing in exactly one axis bit share an edge.
    for (int a = 0; a < 8; ++a)
        for (int bit : {1, 2, 4})
            if (!(a & bit)) DebugDraw::drawLine(corner(a), corner(a | bit), DrawColor);
}

} // namespace hm::game
