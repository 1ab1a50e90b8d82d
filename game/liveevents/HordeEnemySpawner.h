#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "game/combat/TrackedEvent.h"
#include "game/enemies/EnemySpawner.h"
#include "game/liveevents/HordeWave.h"
#include "game/liveevents/WaveMultipliers.h"

namespace hm::game {

class Objective;

// The horde's spawner: a fixed list of waves, one at a time. The first starts when the mode
// objective activates; each later one only when the mode asks (SpawnNewWave), after the previous
// wave has been cleared. It reports a wave cleared once, in the first frame in which the last
// enemy of a fully placed wave is gone, and raises the run's difficulty per wave from its curves.
class HordeEnemySpawner : public EnemySpawner {
    HM_COMPONENT(HordeEnemySpawner)

public:
    std::vector<HordeWave> hordeWaves;
    WaveMultipliers waveMultipliers;
    // The mode whose activation starts the first wave and whose completion stops the spawner;
    // the objective on the spawner's own object when not set.
    Ref<Objective> objective;

    TrackedEvent<> WaveClearedCallback;

    int GetWavesCount() const { return static_cast<int>(hordeWaves.size()); }
    void SpawnNewWave();
    void updateMultipliers();

    void AttachSpawnPoints(const std::vector<Vector3>& points) override;
    std::optional<std::vector<EnemySpecs*>> GetSpawnerEnemySpecs() override;
    using EnemySpawner::spawnNewWave;
    Coroutine spawnNewWave(HordeWave hordeWave) override;

    // ---- state, for the HUD, tools and tests ----
    int currentWaveIndex() const { return currentWave; }
    int getGlobalWaveIndex() const { return globalWaveIndex; }
    bool isWaveSpawned() const { return waveSpawned; }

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
    void incrementWave();
    void startCurrentWave();

    int currentWave = 0;
    int globalWaveIndex = 0;
    bool waveSpawned = false;
    Ref<Objective> _subscribedObjective;
};

} // namespace hm::game
