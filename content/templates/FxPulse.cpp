/*
 * Drives the pulse as a linear scale over elapsed time. Enabling resets both clock and scale, and
 * a zero or negative duration ends the pulse on its first update.
 */
#include "content/templates/FxPulse.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace hm::content {

void FxPulse::onEnable() {
    _elapsed = 0.0f;
    transform()->setLocalScale(startScale);
}

void FxPulse::update() {
    _elapsed += Time::deltaTime();
    const float t = duration > 0.0f ? _elapsed / duration : 1.0f;
    if (t >= 1.0f) {
        gameObject()->setActive(false);
        return;
    }
    transform()->setLocalScale(Vector3::lerp(startScale, endScale, t));
}

} // namespace hm::content
