/*
 * Scatters copies of its own object in a ring, evenly spaced by angle but each at its own random
 * distance.
 */
#include "game/combat/CollectibleSpawn.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"

namespace hm::game {

void CollectibleSpawn::spawnCollectibles(Transform* container, Vector3 center) {
    const int n = Random::range(minSpawnCount, maxSpawnCount + 1);
    if (n <= 0) return;
    // Whole degrees only: 5 copies stand 72 apart, while 7 stand 51 apart with a last gap of 54.
    // The single random offset turns the whole ring without changing the spacing.
    const int step = 360 / n;
    const float offset = Random::value() * static_cast<float>(step);
    for (int i = 0; i < n; ++i) {
        const float angle = offset + static_cast<float>(step * i);
        const float distance = Random::range(minDistance, maxDistance);
        const Vector3 direction = Quaternion::angleAxis(angle, Vector3::up()) * transform()->forward();
        GameObject* copy = instantiate(gameObject(), center + direction * distance, transform()->rotation());
        if (copy && container) copy->transform()->setParent(container, true);
    }
}

} // namespace hm::game
