#pragma once

#include "engine/core/Behaviour.h"
#include "game/core/PoolIds.h"

namespace hm::game {

// Beside the projectile of a shell that bursts into a ring of fragments whenever it touches the
// ground (the terrain or a piece of the city). The shell's own removal stays its projectile's.
class FragBulletHandler : public Behaviour {
    HM_COMPONENT(FragBulletHandler)

public:
    int NumberOfFrags = 0;
    int FragsSpeed = 0;
    PoolIds FragId = PoolIds::POOLED_UNNASSIGNED;
    float FragDamage = 0.0f;
    float SpawnDistance = 0.0f;
    // FragDamage times the run's enemy damage multiplier, taken at each burst.
    float scaledFragDamage = 0.0f;

    // One burst at the shell's position.
    void burst();

protected:
    void onTriggerEnter(Collider& other) override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
