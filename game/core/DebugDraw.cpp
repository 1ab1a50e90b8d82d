/*
 * Approximates a flat circle by joining points at equal angles, each to the one before. Sixteen
 * steps of 22.5 degrees make 360, so the last line ends where the first began.
 */
#include "game/core/DebugDraw.h"

#include <cmath>

namespace hm::game {

void DebugDraw::DrawHorizontalCircle(Color color, Vector3 position, float radius, float duration) {
    constexpr int kSegments = 16;
    constexpr float kStep = 22.5f * 3.14159265358979f / 180.0f;
    Vector3 previous = position + Vector3(0, 0, radius);
    for (int k = 1; k <= kSegments; ++k) {
        const float t = kStep * static_cast<float>(k);
        Vector3 next = position + Vector3(std::sin(t) * radius, 0, std::cos(t) * radius);
        drawLine(previous, next, color, duration);
        previous = next;
    }
}

} // namespace hm::game
