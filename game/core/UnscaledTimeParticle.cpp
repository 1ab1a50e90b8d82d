/*
 * Seeds the particle system once, then steps it by hand while time is practically stopped.
 */
#include "game/core/UnscaledTimeParticle.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace hm::game {

void UnscaledTimeParticle::awake() {
    if (auto* ps = getComponent<ParticleSystem>()) {
        ps->useAutoRandomSeed = false;
        // Seeding from level time varies the pattern: 2 s gives 34.
        ps->setRandomSeed(static_cast<std::uint32_t>(Mathf::roundToInt(Time::timeSinceLevelLoad() * 17.0f)));
    }
}

void UnscaledTimeParticle::update() {
    // Above this scale manual steps would add to normal playback.
    if (Time::timeScale() >= 0.01f) return;
    if (auto* ps = getComponent<ParticleSystem>()) ps->simulate(Time::unscaledDeltaTime(), true, false);
}

} // namespace hm::game
