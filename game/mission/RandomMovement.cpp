#include "game/mission/RandomMovement.h"

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"

namespace hm::game {

void RandomMovement::start() {
    targetChaseHander = getComponent<TargetChaseHandler>();
    initialPosition = transform()->position();
    _started = true;
    if (!targetChaseHander) {
        Debug::logWarning("RandomMovement on '" + gameObject()->name() + "' has no TargetChaseHandler; it stays put");
        return;
    }
    startCoroutine(wander());
}

void RandomMovement::onEnable() {
    // Switching the object off stops the routine; a prop switched back on (or taken from a pool)
    // wanders again around the same point.
    if (_started && targetChaseHander) startCoroutine(wander());
}

void RandomMovement::retarget() {
    TargetChaseHandler* mover = targetChaseHander.get();
    if (!mover) return;
    const Vector3 v = Random::insideUnitSphere() * 4.0f;
    mover->minDistance = static_cast<float>(Random::range(2, 4));
    mover->maxDistance = static_cast<float>(Random::range(2, 4));
    mover->setTarget(initialPosition + Vector3(v.x, 0.0f, v.z));
    // A nudge, so that a resting body's contacts and a standing chaser are looked at again.
    transform()->translate(Vector3(0.0f, 0.0f, 0.0001f), Space::World);
}

Coroutine RandomMovement::wander() {
    while (targetChaseHander) {
        retarget();
        auto wait = waitForSeconds(kRetargetInterval);
        co_await wait;
    }
}

} // namespace hm::game
