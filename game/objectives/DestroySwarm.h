#pragma once

#include "engine/core/Ref.h"
#include "game/objectives/AreaObjective.h"

namespace hm::game {

class ObjectiveEnemySpawner;

// The tracker indices; the completed text follows at 2.
struct DestroySwarmState {
    static constexpr int FarmFromSwarm = 0;
    static constexpr int CloseToSwarm = 1;
};

// Wipe out a swarm. The objective's spawner places the first swarm at the objective when it
// activates; the first swarm death lights the ring and starts the objective, which lets the
// spawner send its further waves. Done when as many swarm enemies have died as the spawner will
// ever place.
class DestroySwarm : public AreaObjective {
    HM_COMPONENT(DestroySwarm)

public:
    static constexpr float kCloseSqrDistance = 256.0f;

    Ref<ObjectiveEnemySpawner> spawner;

    Vector3 GetIndicatorDestinationPosition() override;

    int killCount() const { return _killCount; }
    int enemiesCount() const { return _enemiesCount; }
    bool killedAnyEnemy() const { return _killedAnyEnemy; }

protected:
    void objectiveStart() override;
    float updateObjectiveProgress() override;
    int getTrackerState() override;
    void updateTrackerStates(std::vector<std::string>& states) override;
    void updateIndicatorStatus() override;
    bool isAnyPlayerInCircle() override { return _killedAnyEnemy; }

private:
    void onStarted();
    void onSwarmEnemyDied(GameObject* enemy);

    int _killCount = 0;
    int _enemiesCount = 0;
    bool _killedAnyEnemy = false;
};

} // namespace hm::game
