#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace hm::game {

// The box a scatter placer tests for overlaps: x width, y height, z length, standing on the
// object's ground point (its centre is (0, Size.y / 2, 0) in the object's own frame).
class PrefabBoundingBox : public Component {
    HM_COMPONENT(PrefabBoundingBox)

public:
    Vector3 Size;

    Vector3 localCenter() const { return {0.0f, Size.y * 0.5f, 0.0f}; }
};

} // namespace hm::game
