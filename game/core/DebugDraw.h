#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/DebugDraw.h"

namespace hm::game {

// The engine's debug lines, plus the shapes the game draws to look at ranges.
class DebugDraw : public ::hm::DebugDraw {
public:
    // A circle on the ground plane: 16 lines through position + radius x (sin t, 0, cos t) for
    // t = k x 22.5 degrees, k = 0..16.
    static void DrawHorizontalCircle(Color color, Vector3 position, float radius, float duration);
};

} // namespace hm::game
