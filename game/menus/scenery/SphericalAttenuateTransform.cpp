/*
 * Places the output at the source's position every frame, lowered by an amount that grows with the
 * square of the source's distance from the player.
 */
#include "game/menus/scenery/SphericalAttenuateTransform.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/GameObject.h"
#include "game/mission/LevelController.h"

namespace hm::game {

float SphericalAttenuateTransform::Lowering(float distance) {
    // The cap holds the drop at 180 from 225 units outwards; at 112.5 units x is 0.5 and the drop
    // is 45.
    const float x = std::min(distance, _RADIUS) / _RADIUS;
    return _ATTENUATE * x * x;
}

void SphericalAttenuateTransform::update() {
    if (!sourceTransform || !outputTransform) return;
    LevelController* level = LevelController::Instance();
    if (!level || !level->player) return;
    // Distance is measured from the source and not from the lowered output, so with two separate
    // transforms the drop does not feed into the next frame.
    const Vector3 source = sourceTransform->position();
    const float d = Vector3::distance(source, level->player->transform()->position());
    outputTransform->setPosition(Vector3(source.x, source.y - Lowering(d), source.z));
}

} // namespace hm::game
