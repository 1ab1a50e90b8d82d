#pragma once

#include <vector>

#include "engine/animation/Particle.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace hm::game {

// Pulls the particles of its system towards a target so that each arrives as it dies (coins
// flying to a counter).
class ParticleAttractor : public Behaviour {
    HM_COMPONENT(ParticleAttractor)

public:
    static constexpr int kBufferSize = 250;

    Ref<Transform> _attractorTransform;
    Ref<ParticleSystem> _particleSystem;
    std::vector<Particle> _particles = std::vector<Particle>(kBufferSize);

    // One step of the pull on the live particles, over `deltaTime` seconds.
    void Attract(float deltaTime);

    void start() override;
    bool usesFrameUpdates() const override { return false; }

private:
    Coroutine everyFrameEnd();
};

} // namespace hm::game
