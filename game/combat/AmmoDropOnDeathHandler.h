#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace hm::game {

// Leaves an ammunition pick-up where an enemy dies, with a chance: every enemy placed after this
// component started gets a death callback that draws against the chance in force.
class AmmoDropOnDeathHandler : public Behaviour {
    HM_COMPONENT(AmmoDropOnDeathHandler)

public:
    float CampaignDropChance = 0.5f;
    float LiveEventsDropChance = 0.5f;
    bool isLiveEventSession = false;
    float dropChance = 0.5f;

    void enemyKilled(GameObject* dead);
    void enemySpawned(GameObject* enemy);

protected:
    void start() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
