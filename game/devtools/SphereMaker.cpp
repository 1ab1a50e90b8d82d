/*
 * Puts copies of one object on a sphere around the world origin, over an inner sphere. start()
 * takes unit-sphere points from the ring generator and multiplies them by the scale, so the scale
 * acts as the radius.
 */
#include "game/devtools/SphereMaker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace hm::game {

std::vector<Vector3> SphereMaker::GetPointsOnSphere2(int n) {
    std::vector<Vector3> points;
    // For n = 80 this is sqrt(16) + 0.5, cut to 4, so the step is 22.5 degrees and i runs from -3
    // to 3. The seven rings hold 78 points and the poles add 2. n = 1 gives 0 rings and no points.
    const int rings = static_cast<int>(std::sqrt(static_cast<float>(n) / 5.0f) + 0.5f);
    if (rings <= 0) return points;
    const float step = (Mathf::PI / 2.0f) / static_cast<float>(rings);
    points.emplace_back(0.0f, -1.0f, 0.0f);
    for (int i = 1 - rings; i <= rings - 1; ++i) {
        const float a = step * static_cast<float>(i);
        const int count = static_cast<int>(std::cos(a) * 2.0f * Mathf::PI / step);
        for (int j = 0; j < count; ++j) {
            const float b = a / 2.0f + static_cast<float>(j) * 2.0f * Mathf::PI / static_cast<float>(count);
            points.emplace_back(std::sin(b) * std::cos(a), std::sin(a), std::cos(b) * std::cos(a));
        }
    }
    points.emplace_back(0.0f, 1.0f, 0.0f);
    return points;
}

std::vector<Vector3> SphereMaker::GetPointsOnSphere(int n) {
    std::vector<Vector3> points;
    for (int i = 0; i < n; ++i) {
        // Takes the middle of n equal slices of height, so the poles are never hit: n = 4 gives
        // -0.75, -0.25, 0.25 and 0.75.
        const float y = (2.0f * static_cast<float>(i) + 1.0f) / static_cast<float>(n) - 1.0f;
        const float r = std::sqrt(std::max(0.0f, 1.0f - y * y));
        const float phi = 2.3999631f * static_cast<float>(i);
        points.emplace_back(r * std::cos(phi), y, r * std::sin(phi));
    }
    return points;
}

void SphereMaker::start() {
    GameObject* inner = GameObject::createPrimitive(PrimitiveType::Sphere);
    inner->setName("Inner Sphere");
    inner->transform()->setLocalScale(inner->transform()->localScale() * (2.0f * scale));
    const GameObject* original = hex.get();
    if (!original) return;
    for (const Vector3& point : GetPointsOnSphere2(numberOfPoints)) {
        GameObject* copy = instantiate(original, point * scale, Quaternion::identity());
        const Vector3 toOrigin = -(point * scale);
        // A near-zero vector has no direction to look along, so with a tiny scale the copies keep
        // the identity rotation.
        if (toOrigin.sqrMagnitude() > 1e-6f) copy->transform()->setRotation(Quaternion::lookRotation(toOrigin));
    }
}

} // namespace hm::game
