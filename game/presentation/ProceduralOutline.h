#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"

namespace hm::game {

// Draws a closed line around a polygon of 2D points, each corner pushed along its corner
// direction by Offset: a positive offset grows a clockwise polygon and shrinks a counter-clockwise
// one.
class ProceduralOutline : public Behaviour {
    HM_COMPONENT(ProceduralOutline)

public:
    std::shared_ptr<hm::Material> Material;
    float Thickness = 0.1f;
    float Offset = 0.0f;
    std::vector<Vector2> Points;
    // Optional mapping of every drawn position (to lay the outline on a surface, say).
    std::function<Vector3(Vector3)> DistortionFunction;

    // The offset polygon, closed by repeating its first two points (n + 2 positions); empty with
    // fewer than three points.
    static std::vector<Vector2> OffsetOutline(const std::vector<Vector2>& points, float offset);

    void start() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
