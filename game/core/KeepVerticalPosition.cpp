/*
 * Moves the object back to TargetYPosition whenever its world height drifts over 0.0001, keeping x
 * and z.
 */
#include "game/core/KeepVerticalPosition.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace hm::game {

void KeepVerticalPosition::update() {
    Vector3 p = transform()->position();
    if (std::fabs(p.y - TargetYPosition) > 0.0001f) transform()->setPosition(Vector3(p.x, TargetYPosition, p.z));
}

} // namespace hm::game
