/*
 * On start, stores the gun's renderers, this object's own collider and a mask of every layer
 * except two named ones.
 */
#include "game/mission/ShadowHandler.h"

#include "engine/core/LayerMask.h"

namespace hm::game {

void ShadowHandler::start() {
    gunRenderers.clear();
    if (playerGun)
        for (Renderer* r : playerGun->getComponentsInChildren<Renderer>(true)) gunRenderers.emplace_back(r);
    ownCollider = getComponent<Collider>();
    rayMask = ~LayerMask::getMask({"InvisibleCollider", "Ignore Raycast"});
}

} // namespace hm::game
