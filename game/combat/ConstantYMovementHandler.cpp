/*
 * Keeps a linear projectile's course level while its height creeps towards a fixed value,
 * independently of where the target stands.
 */
#include "game/combat/ConstantYMovementHandler.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace hm::game {

void ConstantYMovementHandler::setTarget(Vector3 point) {
    movementVector = Vector3(point.x, 0.0f, point.z);
    const Vector3 here = transform()->position();
    const Vector3 d = (*movementVector - Vector3(here.x, 0.0f, here.z)).normalized();
    // A target straight above or below leaves no level direction, so the old course is kept.
    if (d != Vector3::zero()) _direction = d;
}

void ConstantYMovementHandler::move() {
    _direction.y = 0.0f;
    LinearMovementHandler::move();
    Transform* t = transform();
    Vector3 p = t->position();
    if (std::fabs(p.y - TargetYPos) > 0.001f) {
        // Height changes by speed times the fixed time step, so move belongs in the fixed update.
        const float step = posApproachSpeed * Time::fixedDeltaTime();
        p.y += p.y > TargetYPos ? -step : step;
        t->setPosition(p);
    }
}

} // namespace hm::game
