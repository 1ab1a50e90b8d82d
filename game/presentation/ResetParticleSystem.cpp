/*
 * Sets the particle system's time back to zero, finding the component on first use.
 */
#include "game/presentation/ResetParticleSystem.h"

#include "engine/core/GameObject.h"

namespace hm::game {

void ResetParticleSystem::reset() {
    if (!_particles) _particles = getComponent<ParticleSystem>();
    if (_particles) _particles->setTime(0.0f);
}

} // namespace hm::game
