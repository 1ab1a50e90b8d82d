/*
 * Registers AttackStartEvent under its name, so it can be invoked by that string.
 */
#include "game/presentation/EnableTrail.h"

namespace hm::game {

void EnableTrail::awake() { registerInvokable("AttackStartEvent", [this] { AttackStartEvent(); }); }

void EnableTrail::AttackStartEvent() {
    if (trailParticles) trailParticles->emit(1);
}

} // namespace hm::game
