#pragma once

#include <vector>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace hm::game {

// Random lava splashes, one every minDelay to maxDelay seconds.
class VFX_lavaSplashGenerator : public Behaviour {
    HM_COMPONENT(VFX_lavaSplashGenerator)

public:
    std::vector<Ref<ParticleSystem>> lavaSplashEffect;
    int minDelay = 1;
    int maxDelay = 3;
    int timeToWait = 0;
    float timeStamp = 0.0f;

    void start() override;
    void update() override;

private:
    int drawWait() const;
};

} // namespace hm::game
