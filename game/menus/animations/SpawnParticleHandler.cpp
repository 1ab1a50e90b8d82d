/*
 * Detaches a particle object from its parent to play it in the scene root, and on disable puts it
 * back under that parent with its saved position and scale.
 */
#include "game/menus/animations/SpawnParticleHandler.h"

#include "engine/core/Transform.h"

namespace hm::game {

void SpawnParticleHandler::awake() { registerInvokable("PlaySpawnParticle", [this] { PlaySpawnParticle(); }); }

void SpawnParticleHandler::onEnable() {
    // The saved parent also marks the capture as done, so later enables keep the first values.
    if (particleParent || !ParticleWrapper) return;
    Transform* wrapper = ParticleWrapper->transform();
    originalPosition = wrapper->position();
    originalScale = wrapper->localScale();
    particleParent = wrapper->parent();
}

void SpawnParticleHandler::PlaySpawnParticle() {
    if (!ParticleWrapper) return;
    Transform* wrapper = ParticleWrapper->transform();
    // Once detached, the particles no longer move or hide with the old parent.
    wrapper->setParent(nullptr);
    wrapper->setPosition(transform()->position() + originalPosition);
    ParticleWrapper->setActive(true);
}

void SpawnParticleHandler::onDisable() {
    if (!ParticleWrapper || !particleParent) return;
    Transform* wrapper = ParticleWrapper->transform();
    wrapper->setParent(particleParent.get());
    wrapper->setPosition(originalPosition);
    if (wrapper->localScale() != originalScale) wrapper->setLocalScale(originalScale);
}

} // namespace hm::game
