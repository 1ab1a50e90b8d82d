/*
 * SetTarget starts an endless heal loop on one patient, while lateUpdate turns the beam each frame
 * and ends the drone once the patient is gone or inactive.
 */
#include "game/enemies/HealingDroneAI.h"

namespace hm::game {

void HealingDroneAI::SetTarget(GameObject* target) {
    healingTarget = target ? target->getComponent<HealthHandler>() : nullptr;
    _hasHadTarget = true;
    if (auto* chase = getComponent<TargetChaseHandler>()) chase->setTarget(target);
    // Stopped first, so that a change of patient does not leave two loops healing at once.
    stopAllCoroutines();
    if (isActiveAndEnabled()) startCoroutine(heal());
}

Coroutine HealingDroneAI::heal() {
    for (;;) {
        // Healing is a hit with negative damage; the loop idles on while there is no patient.
        if (HealthHandler* h = healingTarget.get())
            h->getHit(Vector3::zero(), -kHealAmount, DamageType::TYPE_HEAL, nullptr, false, {}, WeaponIds::NOT_SET);
        co_await waitForSeconds(kHealInterval);
    }
}

void HealingDroneAI::onDisable() {
    stopAllCoroutines();
    _hasHadTarget = false;
    healingTarget = nullptr;
}

void HealingDroneAI::lateUpdate() {
    HealthHandler* h = healingTarget.get();
    if (!h || !h->gameObject()->activeInHierarchy()) {
        if (!_hasHadTarget) return;
        if (auto* own = getComponent<HealthHandler>()) own->kill();
        else gameObject()->setActive(false);
        return;
    }
    if (Transform* beam = particlesTransform.get()) beam->lookAt(h->transform()->position());
}

} // namespace hm::game
