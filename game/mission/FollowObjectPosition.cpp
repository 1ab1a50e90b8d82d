/*
 * Copies the target's world position on each update, if there is one.
 */
#include "game/mission/FollowObjectPosition.h"

namespace hm::game {

void FollowObjectPosition::update() {
    if (TargetTransform) transform()->setPosition(TargetTransform->position());
}

} // namespace hm::game
