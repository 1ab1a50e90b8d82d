/*
 * Multiplies the random turn onto the current local rotation, so turns from successive activations
 * add up.
 */
#include "game/combat/MuzzleFlash.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"

namespace hm::game {

void MuzzleFlash::onEnable() {
    Transform* t = transform();
    t->setLocalRotation(t->localRotation() * Quaternion::euler(0.0f, Random::range(0.0f, 360.0f), 0.0f));
}

} // namespace hm::game
