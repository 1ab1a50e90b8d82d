#pragma once

#include <optional>
#include <vector>

#include "game/enemies/EnemySpawner.h"
#include "game/liveevents/HordeWave.h"

namespace hm::game {

// The spawner of one challenge of the challenge rush: a timed, endless list like the killing
// feast's, started from its first wave by its challenge and switched off when the challenge ends
// (a wave being placed then waits until it is switched on again).
class ChallengeEnemySpawner : public EnemySpawner {
    HM_COMPONENT(ChallengeEnemySpawner)

public:
    std::vector<LoopableWave> loopableWaves;

    // From the first wave; the enemies of an earlier start stay in the world, uncounted.
    void StartSpawner();
    void incrementWave();

    void AttachSpawnPoints(const std::vector<Vector3>& points) override;
    std::optional<std::vector<EnemySpecs*>> GetSpawnerEnemySpecs() override;
    using EnemySpawner::spawnNewWave;
    Coroutine spawnNewWave(HordeWave hordeWave) override;

    int currentWaveIndex() const { return currentWave; }

protected:
    void update() override;
    bool usesFrameUpdates() const override { return true; }
    void populateEnemiesInfo() override;
    void findLargestCheckRadius() override;

private:
    void startCurrentWave();

    int currentWave = 0;
    bool gotThroughAllWavesAtLeastOnce = false;
    bool _noLoopableLogged = false;
};

} // namespace hm::game
