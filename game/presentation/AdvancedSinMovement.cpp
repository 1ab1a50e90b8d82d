/*
 * Moves the object around initialPosition by a sine on each axis, computed from the game clock
 * rather than added up frame by frame. onEnable turns the periods into angular speeds, which
 * update reads.
 */
#include "game/presentation/AdvancedSinMovement.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace hm::game {

void AdvancedSinMovement::start() { initialPosition = transform()->localPosition(); }

void AdvancedSinMovement::onEnable() {
    // A zero position means start has not recorded one yet, and updating then would throw the
    // object to its parent's origin.
    if (!(initialPosition == Vector3::zero())) update();
    // Radians per second: a period of 4 gives about 1.57, so the peak comes after 1 second.
    XactualPeroid = 2.0f * Mathf::PI / XSinePeroid;
    YactualPeroid = 2.0f * Mathf::PI / YSinePeroid;
    ZactualPeroid = 2.0f * Mathf::PI / ZSinePeroid;
}

void AdvancedSinMovement::update() {
    const float t = Time::time();
    transform()->setLocalPosition(initialPosition +
                                  Vector3(MaxPositionOffset.x * std::sin((t + XTimeOffset) * XactualPeroid),
                                          MaxPositionOffset.y * std::sin((t + YTimeOffset) * YactualPeroid),
                                          MaxPositionOffset.z * std::sin((t + ZTimeOffset) * ZactualPeroid)));
}

// Call it after moving the object; otherwise update pulls it back to the old centre.
void AdvancedSinMovement::ResetInitialPosition() { initialPosition = transform()->localPosition(); }

} // namespace hm::game
