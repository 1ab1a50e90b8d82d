#include "game/presentation/VFX_lavaSplashGenerator.h"

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"

namespace hm::game {

int VFX_lavaSplashGenerator::drawWait() const { return Random::range(minDelay, maxDelay); }

void VFX_lavaSplashGenerator::start() {
    timeStamp = Time::time();
    timeToWait = drawWait();
}

void VFX_lavaSplashGenerator::update() {
    const float now = Time::time();
    if (!(now - timeStamp > static_cast<float>(timeToWait))) return;
    timeStamp = now;
    timeToWait = drawWait();
    if (lavaSplashEffect.empty()) return;
    const auto& pick = lavaSplashEffect[static_cast<std::size_t>(Random::range(0, static_cast<int>(lavaSplashEffect.size())))];
    // A splash already on is left to finish: it switches itself off when done.
    if (pick) pick->gameObject()->setActive(true);
}

} // namespace hm::game
