/*
 * Draws a circle in the local XZ plane with a line renderer it adds at start. Update compares
 * Radius with prevRadius and rebuilds the points after a large enough change, while the width is
 * copied from Thickness each frame.
 */
#include "game/presentation/ProceduralRing.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"

namespace hm::game {

void ProceduralRing::drawPositions(float radius) {
    if (!lineRenderer) return;
    std::vector<Vector3> points;
    points.reserve(outlineQuality + 1);
    // The inclusive bound gives 49 points for 48 segments: the last one, at a full turn, falls on
    // the first and closes the ring.
    for (int i = 0; i <= outlineQuality; ++i) {
        const float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(outlineQuality);
        points.push_back(Vector3(std::sin(a), 0.0f, std::cos(a)) * radius);
    }
    lineRenderer->setPositions(std::move(points));
}

void ProceduralRing::start() {
    lineRenderer = gameObject()->addComponent<LineRenderer>();
    if (!lineRenderer) return;
    drawPositions(Radius);
    lineRenderer->setSharedMaterial(Material::create("Unlit/ColorOnly"));
    lineRenderer->widthMultiplier = 0.1f;
    lineRenderer->useWorldSpace = false;
    transform()->setLocalPosition(Vector3::zero());
}

void ProceduralRing::update() {
    if (!lineRenderer) return;
    // Changes of 0.01 or less are not drawn, but they add up, as prevRadius moves only on a
    // redraw.
    if (std::fabs(Radius - prevRadius) > 0.01f) {
        prevRadius = Radius;
        drawPositions(Radius);
    }
    lineRenderer->widthMultiplier = Thickness;
}

void ProceduralRing::onEnable() {
    if (auto* line = getComponent<LineRenderer>()) line->setEnabled(true);
}

void ProceduralRing::onDisable() {
    if (auto* line = getComponent<LineRenderer>()) line->setEnabled(false);
}

} // namespace hm::game
