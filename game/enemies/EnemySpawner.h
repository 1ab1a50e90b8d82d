#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/time/Coroutine.h"
#include "game/combat/HealthHandler.h"
#include "game/combat/TrackedEvent.h"
#include "game/core/EnemyIds.h"
#include "game/enemies/EnemyMode.h"
#include "game/enemies/EnemySpawnerSettings.h"
#include "game/liveevents/HordeWave.h"
#include "game/objectives/Mission.h"

namespace hm::game {

struct EnemySpecs;

// The base of every wave spawner: its table of enemies with their weights, the bookkeeping of
// the enemies it placed and still has alive, the cap on that number, and two wave routines: a
// weighted wave of `EnemiesPerWaveCount` enemies around the spawner and a scripted horde wave.
// Subclasses run the wave timer in their own frame step. Created inactive.
//
// Each wave routine works on its own copy of the free points it probed, and a timer never starts
// a wave while another of this spawner's waves is still placing enemies.
class EnemySpawner : public Behaviour {
    HM_COMPONENT(EnemySpawner)

public:
    // The largest finite float: a held timer can never come due.
    static constexpr float kHeldTimestamp = 3.4028235e38f;
    static constexpr float kWaitNoFreePoint = 0.5f;
    static constexpr float kWaitNoFreePointHorde = 0.25f;
    static constexpr float kWaitAtCap = 0.1f;
    static constexpr float kWaitBetweenPlacements = 0.05f;

    // ---- authored ----
    EnemySpawnerSettings spawnerSettings;
    // Every enemy this spawner places carries the skull marker.
    bool shouldAttachSkull = false;

    // Raised with the live count whenever it drops, with the wave total when a horde wave starts,
    // and by invokeEnemiesCountCallback.
    TrackedEvent<int> EnemiesCountChangedCallback;

    void SetSpawnerActive(bool active);
    bool IsSpawnerActive() const { return isSpawnerActive; }
    int GetMaxEnemiesCount() const { return spawnerSettings.MaxEnemiesCount; }
    // The oldest of this spawner's live enemies, or none.
    GameObject* GetAnyEnemy() const;
    // Enemies placed from now on get this death callback too.
    void AddOnDeathCallback(HealthHandler::DeathCallback callback);
    void invokeEnemiesCountCallback(int enemies);
    // A revived hero gets a full interval before the next wave.
    void restartTimeOnPlayerEnabled();

    virtual void DisableOnEvacuation();
    virtual void AttachSpawnPoints(const std::vector<Vector3>& points) { (void)points; }
    virtual int GetTotalEnemiesCount() { return 0; }
    // The enemy rows this spawner can spawn, each once; none for a spawner that does not say.
    virtual std::optional<std::vector<EnemySpecs*>> GetSpawnerEnemySpecs() { return std::nullopt; }

    // Probes around the point (radius `distanceFromCenter`, or the given one) and keeps the free
    // points in this spawner's own list.
    const std::vector<Vector3>& getAvailableSpawns(Vector3 startVector);
    const std::vector<Vector3>& getAvailableSpawns(Vector3 startVector, float radius);

    // Places one enemy of the table entry `key` (its Elite flag wins over the mode asked for) or of
    // that enemy id, and books it; false when the pool had none.
    bool spawnEnemy(int key, Vector3 spawnPosition, EnemyMode enemyMode, bool killIfFarFromPlayer);
    bool spawnEnemy(EnemyIds enemyId, Vector3 spawnPosition, EnemyMode enemyMode, bool killIfFarFromPlayer);
    // The bookkeeping when one of its enemies is switched off (died, despawned, deactivated).
    void removeDeadEnemy(int key, GameObject* enemy);
    // The table entry furthest below its weight share; -1 when no entry has a positive weight.
    int getEnemyIdToSpawn();

    // The waves, as routines on this component; several may run at once.
    virtual Coroutine spawnNewWave(EnemyMode enemyMode, bool killIfFarFromPlayer, bool ignoreActive);
    virtual Coroutine spawnNewWave(HordeWave hordeWave);
    // Starts a wave routine and remembers it, so that the timers can tell a wave is running.
    CoroutineHandle startWave(Coroutine wave);
    bool isWaveRunning() const;
    int runningWaveCount() const;

    // ---- state, for tools and tests ----
    float getLastWaveTimestamp() const { return lastWaveTimestamp; }
    int getSpawnedEnemiesCount() const { return spawnedEnemiesCount; }
    int getEnemiesCount(int key) const;
    float getDistanceFromCenter() const { return distanceFromCenter; }
    float getLargestCheckRadius() const { return largestCheckRadius; }
    const std::vector<WeightedEnemy>& getWeightedEnemies() const { return weightedEnemies; }
    bool isStartedUp() const { return _startedUp; }

protected:
    void start() override;
    void onDestroy() override;
    bool usesFrameUpdates() const override { return false; }

    // The start-up, once: the base's, then the subclass's own (ownStartUp). Run when the
    // component first runs, or earlier by a notification that needs the table.
    void startUp();
    virtual void ownStartUp() {}
    virtual void populateEnemiesInfo();
    // Empties the weighted tables and keys them by these kinds instead (the hand-made wave lists).
    void keyTablesByKinds(const std::vector<EnemyIds>& kinds);
    virtual void findLargestCheckRadius();
    // Where the weighted wave looks for points: the spawner's own position.
    virtual Vector3 waveCentre() const;
    // An enemy of an inactive spawner switched off: the objective spawners switch themselves on.
    virtual bool reactivatesWhenAnEnemyIsLost() const { return false; }
    // The timer of the subclasses: active, no wave placing enemies, and the interval passed.
    bool isWaveDue() const;
    void holdTimer();

    float lastWaveTimestamp = 0.0f;
    bool isSpawnerActive = false;
    float distanceFromCenter = 1.0f;
    // Keys in the order they were entered; the base uses the index of the mission entry.
    std::vector<int> tableKeys;
    std::map<int, float> enemiesWeights;
    std::map<int, int> enemiesCount;
    float largestCheckRadius = 1.0f;
    std::vector<Ref<GameObject>> spawnedEnemies;
    int spawnedEnemiesCount = 0;
    std::vector<Vector3> availableSpawnsList;
    std::vector<int> idsThatCanSpawn;
    std::vector<WeightedEnemy> weightedEnemies;
    float totalWeight = 0.0f;
    std::vector<HealthHandler::DeathCallback> deathCallback;
    bool spawningEnemies = false;
    int tempEnemiesCount = 0;

private:
    // Books a placed enemy under `key`.
    void book(int key, GameObject* enemy);
    void logEmptyTableOnce();

    // Run-time state: a copy of the spawner starts with none of the original's waves.
    struct Waves {
        std::vector<CoroutineHandle> items;
        Waves() = default;
        Waves(const Waves& /*other*/) {}
        Waves& operator=(const Waves&) = delete;
    };
    Waves _waves;
    bool _startedUp = false;
    bool _emptyTableLogged = false;
    // The hero's PlayerController and the scene's MissionController it subscribed to.
    Ref<Behaviour> _playerController;
    Ref<Behaviour> _missionController;
};

} // namespace hm::game
