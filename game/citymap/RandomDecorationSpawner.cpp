/*
 * Prepares the weighted table before drawing from it; a null draw adds nothing.
 */
#include "game/citymap/RandomDecorationSpawner.h"

#include "engine/core/Engine.h"

namespace hm::game {

void RandomDecorationSpawner::awake() {
    Prefabs.Initialize();
    if (GameObject* decoration = Prefabs.GetRandomPrefab()) instantiate(decoration, transform(), false);
}

} // namespace hm::game
