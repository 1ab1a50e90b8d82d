/*
 * Measures progress as swarm deaths reported by the spawner against a total read once at the
 * start. The first death also sets the flag that isAnyPlayerInCircle returns, so a kill takes the
 * place of the hero entering the circle. While the swarm has an enemy to offer, the indicator is
 * shown and aims at it; otherwise the base class decides.
 */
#include "game/objectives/DestroySwarm.h"

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "game/core/Localizer.h"
#include "game/enemies/ObjectiveEnemySpawner.h"

namespace hm::game {

void DestroySwarm::objectiveStart() {
    AreaObjective::objectiveStart();
    // The counts are reset before the death callback is added, so no reported death is lost to the
    // reset.
    _killCount = 0;
    _killedAnyEnemy = false;
    ObjectiveEnemySpawner* swarm = spawner.get();
    _enemiesCount = swarm ? swarm->GetTotalEnemiesCount() : 0;
    if (!swarm) Debug::logError("DestroySwarm '" + gameObject()->name() + "' has no spawner; it counts as done");
    ObjectiveStartedEvent.add(this, &DestroySwarm::onStarted);
    if (swarm) swarm->AddOnDeathCallback(HealthHandler::DeathCallback(this, &DestroySwarm::onSwarmEnemyDied));
}

void DestroySwarm::onStarted() {
    if (ObjectiveEnemySpawner* swarm = spawner.get()) swarm->SetSpawnerActive(true);
}

void DestroySwarm::onSwarmEnemyDied(GameObject* /*enemy*/) {
    _killedAnyEnemy = true;
    ++_killCount;
}

float DestroySwarm::updateObjectiveProgress() {
    // A swarm of none is destroyed from the start (and never a division by zero).
    if (_enemiesCount <= 0) return 1.0f;
    // 3 deaths out of 12 give 0.25; without the casts, integer division would give 0 until the
    // last kill.
    return static_cast<float>(_killCount) / static_cast<float>(_enemiesCount);
}

Vector3 DestroySwarm::GetIndicatorDestinationPosition() {
    if (ObjectiveEnemySpawner* swarm = spawner.get())
        if (GameObject* enemy = swarm->GetAnyEnemy()) return enemy->transform()->position();
    return AreaObjective::GetIndicatorDestinationPosition();
}

void DestroySwarm::updateIndicatorStatus() {
    ObjectiveEnemySpawner* swarm = spawner.get();
    if (swarm && swarm->GetAnyEnemy()) {
        ShouldShowIndicator = true;
        return;
    }
    AreaObjective::updateIndicatorStatus();
}

int DestroySwarm::getTrackerState() {
    GameObject* hero = playerObject.get();
    if (!hero) return DestroySwarmState::FarmFromSwarm;
    // Squared distances are compared, so 256 means 16 units, with exactly 16 still close.
    const float d2 = (hero->transform()->position() - transform()->position()).sqrMagnitude();
    return d2 <= kCloseSqrDistance ? DestroySwarmState::CloseToSwarm : DestroySwarmState::FarmFromSwarm;
}

// getTrackerState returns an index into this list, so the order of the two texts must match
// DestroySwarmState.
void DestroySwarm::updateTrackerStates(std::vector<std::string>& states) {
    states.push_back(Localizer::text("TUTORIAL_FOLLOW_ARROW"));
    states.push_back(Localizer::text("KILL_MARKED_ENEMIES"));
}

} // namespace hm::game
