/*
 * Recomputes the local rotation from game time each frame, so objects with equal periods sway in
 * step.
 */
#include "game/presentation/SineRotation.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"

namespace hm::game {

void SineRotation::start() {
    initialRotation = transform()->localEulerAngles();
    // Radians per second, computed once: a period of 2 gives about 3.14.
    actualPeroid = 2.0f * Mathf::PI / SinePeroid;
}

void SineRotation::update() {
    transform()->setLocalRotation(
        Quaternion::euler(initialRotation + MaxRotationOffset * std::sin(Time::time() * actualPeroid)));
}

} // namespace hm::game
