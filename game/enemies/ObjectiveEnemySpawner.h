#pragma once

#include "engine/core/Ref.h"
#include "game/enemies/EnemySpawner.h"

namespace hm::game {

class Objective;

// The spawner of one objective, at the objective's place: one wave of wandering enemies when the
// objective becomes active, then waves that come straight for the hero while it runs, `waves` in
// all. Losing one of its enemies while it is off switches it on again.
class ObjectiveEnemySpawner : public EnemySpawner {
    HM_COMPONENT(ObjectiveEnemySpawner)

public:
    int waves = 1;
    // The waves' circle; an area objective replaces it with its own radius.
    float respawnRadius = 1.0f;
    Ref<Objective> objective;

    // Every enemy its waves place: one wave's count per wave.
    int GetTotalEnemiesCount() override;
    Coroutine spawnNewWave(EnemyMode enemyMode, bool killIfFarFromPlayer, bool ignoreActive) override;
    using EnemySpawner::spawnNewWave;

    int getCurrentWave() const { return currentWave; }

protected:
    void awake() override;
    void onDestroy() override;
    void update() override;
    bool usesFrameUpdates() const override { return true; }
    void ownStartUp() override;
    bool reactivatesWhenAnEnemyIsLost() const override { return true; }

private:
    void onObjectiveActivated();
    void onObjectiveStarted();
    void onObjectiveCompleted();

    int currentWave = 1;
};

} // namespace hm::game
