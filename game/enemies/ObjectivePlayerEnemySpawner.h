#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/enemies/EnemySpawner.h"

namespace hm::game {

class Objective;

// The spawner of one objective that follows the hero: a wave when the objective becomes active,
// then a wave every `WaveInterval` while it runs, all around the hero, all coming straight for
// him and all sent back to their pools when far away and idle; `waves` + 1 waves in all.
//
// It follows the hero with its wave centre, not with its object, so that it can sit on the
// objective's own object without dragging the objective along.
class ObjectivePlayerEnemySpawner : public EnemySpawner {
    HM_COMPONENT(ObjectivePlayerEnemySpawner)

public:
    int waves = 1;
    float respawnRadius = 15.0f;
    Ref<Objective> objective;

    Coroutine spawnNewWave(EnemyMode enemyMode, bool killIfFarFromPlayer, bool ignoreActive) override;
    using EnemySpawner::spawnNewWave;

    int getCurrentWave() const { return currentWave; }
    // Where its waves are centred: where the hero was when it last followed him.
    Vector3 getFollowedPosition() const { return _followedPosition; }

protected:
    void awake() override;
    void onDestroy() override;
    void update() override;
    bool usesFrameUpdates() const override { return true; }
    void ownStartUp() override;
    Vector3 waveCentre() const override { return _followedPosition; }

private:
    void onObjectiveActivated();
    void onObjectiveCompleted();
    void followPlayer();

    Ref<Transform> playerTransform;
    int currentWave = 0;
    Vector3 _followedPosition;
};

} // namespace hm::game
