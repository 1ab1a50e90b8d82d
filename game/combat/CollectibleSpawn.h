#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace hm {
class Transform;
}

namespace hm::game {

// Marks an object whose copies are scattered as pick-ups (coins, gems). Scenery merging leaves
// such objects alone so every pick-up stays an object of its own.
class CollectibleSpawn : public Behaviour {
    HM_COMPONENT(CollectibleSpawn)

public:
    int minSpawnCount = 0;
    int maxSpawnCount = 0;
    float minDistance = 0.0f;
    float maxDistance = 0.0f;

    // Copies of this object on a circle around center, parented to container (world placement
    // kept); a count drawn as 0 makes none.
    void spawnCollectibles(Transform* container, Vector3 center);

    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
