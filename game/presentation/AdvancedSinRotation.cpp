/*
 * Sways the object's local rotation around its rest angles by a sine on each axis. The angle comes
 * from the game clock, so objects with equal periods sway in step.
 */
#include "game/presentation/AdvancedSinRotation.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"

namespace hm::game {

void AdvancedSinRotation::onEnable() {
    // A nonzero value, authored or recorded earlier, is kept as the centre.
    if (initialRotation == Vector3::zero()) initialRotation = transform()->localEulerAngles();
    // With a period of 4 and an offset of 10, the sway is +10 degrees at 1 second and -10 at 3.
    XactualPeroid = 2.0f * Mathf::PI / XSinePeroid;
    YactualPeroid = 2.0f * Mathf::PI / YSinePeroid;
    ZactualPeroid = 2.0f * Mathf::PI / ZSinePeroid;
}

void AdvancedSinRotation::update() {
    const float t = Time::time();
    transform()->setLocalRotation(Quaternion::euler(initialRotation +
                                                    Vector3(MaxRotationOffset.x * std::sin(t * XactualPeroid),
                                                            MaxRotationOffset.y * std::sin(t * YactualPeroid),
                                                            MaxRotationOffset.z * std::sin(t * ZactualPeroid))));
}

} // namespace hm::game
