#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/PoolIds.h"

namespace hm::game {

// Storm missions: a lightning strike near the hero every 8 to 12 seconds.
class RandomThunderbolts : public Behaviour {
    HM_COMPONENT(RandomThunderbolts)

public:
    PoolIds thunderboltId = PoolIds::POOLED_UNNASSIGNED;
    Ref<GameObject> player;

    void start() override;
    bool usesFrameUpdates() const override { return false; }

private:
    Coroutine strikes();
};

} // namespace hm::game
