/*
 * Switches off a decoration's colliders at start when its local x scale alone is under the limit;
 * equality keeps them.
 */
#include "game/citymap/DecoPiece.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace hm::game {

void DecoPiece::start() {
    if (transform()->localScale().x >= minColliderScale) return;
    for (Collider* collider : gameObject()->getComponentsInChildren<Collider>()) collider->setEnabled(false);
}

} // namespace hm::game
