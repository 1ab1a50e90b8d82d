#pragma once

#include "game/objectives/Objective.h"

namespace hm::game {

// Kill a number of enemies in a row: every hit the hero takes, even one that does no damage, sets
// the run back to 0. Only enemies placed while the objective is active count.
class UninterruptedKills : public Objective {
    HM_COMPONENT(UninterruptedKills)

public:
    int enemiesToKill = 10;

    int killCount() const { return _killCount; }
    std::string getCounterString() const;

    bool ShouldUseTypeWriter() const override { return false; }
    std::string LocalizedObjectiveName() const override;

protected:
    void objectiveAwake() override;
    void updateTopCounter() override;
    float updateObjectiveProgress() override;
    int getTrackerState() override { return 0; }
    void updateTrackerStates(std::vector<std::string>& states) override;
    void onDestroy() override;

private:
    void onEnemySpawned(GameObject* enemy);
    void onEnemyDied(GameObject* enemy);
    void onHeroHit(float damage);
    void onActivated() { scaleTopDescriptionOnObjectiveActive(); }
    void onCompleted() { scaleTopDescriptionOnObjectiveCompletedOrFail(); }

    int _killCount = 0;
    int _spawnSubscription = 0;
};

} // namespace hm::game
