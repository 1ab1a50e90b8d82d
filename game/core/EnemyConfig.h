#pragma once

#include "game/core/EnemySpecs.h"
#include "game/core/ListConfig.h"

namespace hm::game {

class Mission;

// The enemy kinds and their pools, sized per mission so that every enemy of a run is made once,
// before play.
class EnemyConfig : public ListConfig<EnemyConfig, EnemySpecs, EnemyIds> {
    HM_COMPONENT(EnemyConfig)

public:
    static constexpr const char* idTypeName = "EnemyIds";

    // Clears the enemy pools and sizes the rows the mission spawns: a campaign mission shares a
    // third of its spawners' combined caps by its enemy weights; a live-event mission gives each
    // enemy the caps of the first objective's spawners that can spawn it.
    static void initialize(const Mission* currentMission);

    // A pooled enemy with its recorded scale and box-collider size and centre restored.
    static GameObject* getFromPool(EnemyIds id);

private:
    static void sizeCampaign(EnemyConfig& table, const Mission& mission);
    static void sizeLiveEvent(EnemyConfig& table, const Mission& mission);
};

} // namespace hm::game
