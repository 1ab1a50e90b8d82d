#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "game/enemies/EnemySpawner.h"
#include "game/liveevents/HordeWave.h"
#include "game/liveevents/WaveMultipliers.h"

namespace hm::game {

class Objective;

// The killing feast's spawner: a timed, endless list. Every wave once in order, then only the
// loopable ones over and over, each starting its interval after the previous one finished
// placing its enemies, from the mode's activation to its completion; the enemies get tougher by
// the number of waves stepped.
class KillingFeastEnemySpawner : public EnemySpawner {
    HM_COMPONENT(KillingFeastEnemySpawner)

public:
    std::vector<LoopableWave> loopableWaves;
    WaveMultipliers waveMultipliers;
    // The objective on the spawner's own object when not set.
    Ref<Objective> objective;

    void updateMultipliers();
    // Steps to the next wave to play (every wave on the first pass, then the loopable ones).
    void incrementWave();

    void AttachSpawnPoints(const std::vector<Vector3>& points) override;
    std::optional<std::vector<EnemySpecs*>> GetSpawnerEnemySpecs() override;
    using EnemySpawner::spawnNewWave;
    Coroutine spawnNewWave(HordeWave hordeWave) override;

    int currentWaveIndex() const { return currentWave; }
    int getGlobalWaveIndex() const { return globalWaveIndex; }

protected:
    void ownStartUp() override;
    void update() override;
    void onDestroy() override;
    bool usesFrameUpdates() const override { return true; }
    void populateEnemiesInfo() override;
    void findLargestCheckRadius() override;

private:
    void onObjectiveActivated();
    void onObjectiveCompleted();
    void startCurrentWave();

    int currentWave = 0;
    int globalWaveIndex = 0;
    bool gotThroughAllWavesAtLeastOnce = false;
    bool _noLoopableLogged = false;
    Ref<Objective> _subscribedObjective;
};

} // namespace hm::game
