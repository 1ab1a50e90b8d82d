#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/enemies/CityEnemySpawner.h"

namespace hm::game {

// The mission coordinator of the "Game" scene, one per scene, found there on first use. So far
// only the reference the enemy pool sizing reads.
class LevelController : public Behaviour {
    HM_COMPONENT(LevelController)

public:
    // The scene's coordinator, looked up on first access and cached; null when the scene has none.
    static LevelController* Instance();

    Ref<CityEnemySpawner> cityEnemySpawner;

protected:
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
