/*
 * Shows a spawn effect when the portal is enabled and the portal effect 2.2 seconds later, then
 * hides both on disable. The delayed call goes by name, so awake has to register it first.
 */
#include "game/presentation/PortalScript.h"

#include "engine/core/GameObject.h"

namespace hm::game {

void PortalScript::awake() {
    registerInvokable("TurnOnPortal", [this] { TurnOnPortal(); });
    registerInvokable("TurnOffPortal", [this] { TurnOffPortal(); });
}

void PortalScript::onEnable() {
    if (spawnEffect) spawnEffect->gameObject()->setActive(true);
    invoke("TurnOnPortal", 2.2f);
}

void PortalScript::TurnOnPortal() {
    if (portalEffect) portalEffect->gameObject()->setActive(true);
}

void PortalScript::onDisable() {
    if (spawnEffect) spawnEffect->gameObject()->setActive(false);
    if (portalEffect) portalEffect->gameObject()->setActive(false);
}

void PortalScript::TurnOffPortal() {
    // Only emission stops here; the effect objects themselves stay active.
    for (ParticleSystem* ps : getComponentsInChildren<ParticleSystem>(true)) ps->emission.enabled = false;
    if (ExplosionParticles) ExplosionParticles->emit(10);
}

} // namespace hm::game
