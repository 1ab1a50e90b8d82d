/*
 * Moves the projectile along its course, turned about the vertical axis by a sine of the shared
 * game clock, so projectiles with equal settings swing in step.
 */
#include "game/combat/SineMovementHandler.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"

namespace hm::game {

void SineMovementHandler::update() {
    Transform* t = transform();
    const float dt = Time::deltaTime();
    if (Amplitude > 0.0f && Interval > 0.0f) {
        // Amplitude 60 and Interval 0.5 at time 0.125 give sin(PI / 2) * 60 = 60 degrees.
        const float angle =
            Mathf::clamp(std::sin(Time::time() * 2.0f * Mathf::PI / Interval) * Amplitude, -90.0f, 90.0f);
        t->setPosition(t->position() + (Quaternion::euler(0.0f, angle, 0.0f) * _direction) * (speed * dt));
    } else {
        t->setPosition(t->position() + _direction * (speed * dt));
    }
}

} // namespace hm::game
