/*
 * Turns the heading toward the target collider's centre by a limited angle each physics step, then
 * leaves position and facing to the inherited advance.
 */
#include "game/combat/HomingMovementHandler.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace hm::game {

void HomingMovementHandler::move() {
    if (Collider* c = _targetCollider.get()) {
        const Vector3 to = (c->bounds().center - transform()->position()).normalized();
        if (to != Vector3::zero() && Vector3::angle(_direction, to) < MaxHomingAngle) {
            // At 45 degrees per second and a 0.02 s step this is 0.9 degrees, in radians.
            const float step = AngularSpeed * Mathf::Deg2Rad * Time::fixedDeltaTime();
            const Vector3 turned = Vector3::rotateTowards(_direction, to, step, 0.0f).normalized();
            if (turned != Vector3::zero()) _direction = turned;
        }
    }
    advance(true);
}

void HomingMovementHandler::onDisable() {
    if (DestroyScriptOnEnd) destroy(this);
}

} // namespace hm::game
