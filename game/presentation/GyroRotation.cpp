/*
 * Turns the gyroscope's rotation rate into a small tilt and eases the object's Euler angles toward
 * it each frame.
 */
#include "game/presentation/GyroRotation.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"

namespace hm::game {

void GyroRotation::start() {
    Input::gyro().enabled = true;
    Input::gyro().updateInterval = 0.1f;
}

void GyroRotation::update() {
    const Vector3 rate = Input::gyro().rotationRate * 20.0f;
    // Read back through a rotation, so the angles come out in [0, 360).
    const Vector3 angles = Quaternion::euler(rate).eulerAngles();
    // The sine repeats every 180 degrees: an angle of 45 gives the full strength, 90 gives 0.
    const Vector3 target(std::sin(2.0f * Mathf::PI * angles.x / 180.0f) * XStrength,
                         std::sin(2.0f * Mathf::PI * angles.y / 180.0f) * YStrength, 0.0f);
    if (!initialized) {
        actualEuler = target;
        initialized = true;
    }
    // Unscaled time keeps the tilt moving while the game is paused, and the clamp stops a frame
    // longer than a third of a second from overshooting.
    const float k = Mathf::clamp01(3.0f * Time::unscaledDeltaTime());
    actualEuler = actualEuler + (target - actualEuler) * k;
    transform()->setEulerAngles(actualEuler);
}

} // namespace hm::game
