/*
 * Builds a closed outline from a polygon and hands it to a line renderer once, at start.
 * OffsetOutline moves the corners in 2D; start then lifts them to 3D, bends them through the
 * optional distortion and sets width and local space.
 */
#include "game/presentation/ProceduralOutline.h"

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"

namespace hm::game {

std::vector<Vector2> ProceduralOutline::OffsetOutline(const std::vector<Vector2>& points, float offset) {
    const std::size_t n = points.size();
    std::vector<Vector2> out;
    if (n < 3) return out;
    out.reserve(n + 2);
    for (std::size_t i = 0; i < n; ++i) {
        // Adding n before subtracting keeps the unsigned index from wrapping at i = 0.
        const Vector2 prev = points[(i + n - 1) % n];
        const Vector2 next = points[(i + 1) % n];
        const Vector2 d1 = (points[i] - prev).normalized();
        const Vector2 d2 = (next - points[i]).normalized();
        const float turn = d1.x * d2.y - d1.y * d2.x;
        Vector2 dir = (d1 - d2).normalized();
        // d1 - d2 lies on the corner's bisector, and turn picks its side. For (0,0), (0,1), (1,1),
        // going clockwise, turn is -1 and the direction about (-0.71, 0.71), so offset 1 moves the
        // corner to about (-0.71, 1.71).
        dir = dir * (turn < 0.0f ? 1.0f : -1.0f);
        out.push_back(points[i] + dir * offset);
    }
    // The ends overlap, so the closed line shows no gap at its first corner.
    out.push_back(out[0]);
    out.push_back(out[1]);
    return out;
}

void ProceduralOutline::start() {
    const std::vector<Vector2> outline = OffsetOutline(Points, Offset);
    if (outline.empty()) return;
    LineRenderer* line = getComponent<LineRenderer>();
    if (!line) line = gameObject()->addComponent<LineRenderer>();
    std::vector<Vector3> positions;
    positions.reserve(outline.size());
    for (const Vector2& p : outline) {
        const Vector3 flat(p.x, p.y, 0.0f);
        positions.push_back(DistortionFunction ? DistortionFunction(flat) : flat);
    }
    line->setPositions(std::move(positions));
    if (Material) line->setSharedMaterial(Material);
    line->startWidth = Thickness;
    line->endWidth = Thickness;
    line->useWorldSpace = false;
}

} // namespace hm::game
