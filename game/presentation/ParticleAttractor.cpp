/*
 * Runs a coroutine from start that waits for the end of each frame, copies the live particles into
 * a buffer, moves them by unscaled time and writes them back to the system.
 */
#include "game/presentation/ParticleAttractor.h"

#include <span>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace hm::game {

void ParticleAttractor::start() {
    _particleSystem = getComponent<ParticleSystem>();
    startCoroutine(everyFrameEnd());
}

Coroutine ParticleAttractor::everyFrameEnd() {
    while (true) {
        co_await waitForEndOfFrame();
        if (_particleSystem && _particleSystem->isPlaying()) Attract(Time::unscaledDeltaTime());
    }
}

void ParticleAttractor::Attract(float deltaTime) {
    if (!_particleSystem || !_attractorTransform) return;
    const int n = _particleSystem->getParticles(std::span<Particle>(_particles));
    // Particles live in the system's own space unless it simulates in the world.
    const bool local = _particleSystem->main.simulationSpace == ParticleSystemSimulationSpace::Local;
    const Vector3 target = local ? _particleSystem->transform()->inverseTransformPoint(_attractorTransform->position())
                                 : _attractorTransform->position();
    for (int i = 0; i < n; ++i) {
        Particle& p = _particles[static_cast<std::size_t>(i)];
        // Keeps the division below away from zero.
        if (p.remainingLifetime <= 0.0f) continue;
        // Dividing the gap by the remaining life gives the speed needed to arrive on time: 10
        // units away with 2 s left, a 0.1 s step moves 0.5 units.
        p.position = p.position + (target - p.position) / p.remainingLifetime * deltaTime;
    }
    _particleSystem->setParticles(std::span<const Particle>(_particles.data(), static_cast<std::size_t>(n)));
}

} // namespace hm::game
