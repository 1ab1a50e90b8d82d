#pragma once

#include "game/objectives/Objective.h"

namespace hm::game {

// Kill a number of enemies before the time runs out, counted from activation; the objective fails
// otherwise. Time during which the hero lies dead does not count. The top counter reads
// "3/10  27s".
class KillXEnemiesInGivenTime : public Objective {
    HM_COMPONENT(KillXEnemiesInGivenTime)

public:
    int enemiesToKill = 10;
    // Seconds allowed from activation.
    float givenTime = 60.0f;

    int killCount() const { return _killCount; }
    float startTimeStamp() const { return _startTimeStamp; }
    std::string getCounterString() const;

    bool ShouldUseTypeWriter() const override { return false; }
    std::string LocalizedObjectiveName() const override;

protected:
    void onPlayerDisabled() override;
    void onPlayerEnabled() override;
    void objectiveAwake() override;
    void objectiveUpdate() override;
    void updateTopCounter() override;
    float updateObjectiveProgress() override;
    int getTrackerState() override { return _killCount; }
    void updateTrackerStates(std::vector<std::string>& states) override;
    void onDestroy() override;

private:
    void onEnemySpawned(GameObject* enemy);
    void onEnemyDied(GameObject* enemy);
    void onActivatedStamp();
    void onActivatedShow() { scaleTopDescriptionOnObjectiveActive(); }
    void onCompleted() { scaleTopDescriptionOnObjectiveCompletedOrFail(); }

    int _killCount = 0;
    float _startTimeStamp = 0.0f;
    int _spawnSubscription = 0;
};

} // namespace hm::game
