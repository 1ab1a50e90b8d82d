#pragma once

#include "engine/core/Behaviour.h"
#include "game/core/PoolIds.h"

namespace hm::game {

// The life of every actor. So far only what the configuration tables read of it: the pooled
// explosion an enemy leaves when it dies, from which the explosion pools are sized.
class HealthHandler : public Behaviour {
    HM_COMPONENT(HealthHandler)

public:
    PoolIds PooledZombieExplosion = PoolIds::POOLED_PLAIN_ZOMBIE_EXPLOSION;

protected:
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
