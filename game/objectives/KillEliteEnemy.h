#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/text/Fields.h"
#include "engine/time/Coroutine.h"
#include "game/core/EnemyIds.h"
#include "game/objectives/Objective.h"

namespace hm::game {

struct PackEnemy {
    EnemyIds EnemyId = EnemyIds::ENEMY_ZOMBIE_PLAIN;
    int Count = 0;

    HM_FIELDS(EnemyId, Count)
};

struct KillEliteEnemySpecificData {
    std::vector<PackEnemy> packEnemies;
    EnemyIds EliteId = EnemyIds::ENEMY_ZOMBIE_PLAIN;

    HM_FIELDS(packEnemies, EliteId)
};

// The tracker indices; the completed text follows at 2.
struct KillEliteEnemyState {
    static constexpr int FarFromElite = 0;
    static constexpr int NearToElite = 1;
};

// Kill one marked elite. On activation the elite appears at the objective's place with its pack of
// ordinary enemies around it; the elite's death completes the objective, whatever the pack does.
class KillEliteEnemy : public Objective {
    HM_COMPONENT(KillEliteEnemy)

public:
    static constexpr float kNearSqrDistance = 121.0f;
    static constexpr float kPackRadius = 3.0f;
    static constexpr float kPackColliderRadius = 1.5f;
    static constexpr float kPackSpawnGap = 0.05f;
    static constexpr float kPackRetrySeconds = 5.0f;

    KillEliteEnemySpecificData killEliteEnemySpecificData;

    Vector3 GetIndicatorDestinationPosition() override;

    bool killedElite() const { return _killedElite; }
    int enemiesCount() const { return _enemiesCount; }
    GameObject* elite() const { return _elite.get(); }
    // Pack enemies placed so far (the elite not included).
    int packSpawned() const { return _packSpawned; }

protected:
    void objectiveStart() override;
    float updateObjectiveProgress() override { return _killedElite ? 1.0f : 0.0f; }
    int getTrackerState() override;
    void updateTrackerStates(std::vector<std::string>& states) override;

private:
    void onActivated();
    void onEliteDied(GameObject* elite);
    Coroutine spawnRoutine();

    bool _killedElite = false;
    int _enemiesCount = 0;
    int _packSpawned = 0;
    Ref<GameObject> _elite;
};

} // namespace hm::game
