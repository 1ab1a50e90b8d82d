#pragma once

#include "game/objectives/Objective.h"

namespace hm::game {

// Kill a number of enemies. Every enemy placed during the mission is watched from the start, but
// a death counts only while the objective is active and not yet done; the count shows in the top
// counter as "3/10".
class KillXEnemies : public Objective {
    HM_COMPONENT(KillXEnemies)

public:
    int enemiesToKill = 10;

    int killCount() const { return _killCount; }
    std::string getCounterString() const;

    bool ShouldUseTypeWriter() const override { return false; }
    std::string LocalizedObjectiveName() const override;

protected:
    void onPlayerDisabled() override;
    void onPlayerEnabled() override;
    void objectiveAwake() override;
    void updateTopCounter() override;
    float updateObjectiveProgress() override;
    int getTrackerState() override { return _killCount; }
    void updateTrackerStates(std::vector<std::string>& states) override;
    void onDestroy() override;

    int _killCount = 0;

private:
    void onEnemySpawned(GameObject* enemy);
    void onEnemyDied(GameObject* enemy);
    void onActivated() { scaleTopDescriptionOnObjectiveActive(); }
    void onCompleted() { scaleTopDescriptionOnObjectiveCompletedOrFail(); }

    int _spawnSubscription = 0;
};

} // namespace hm::game
