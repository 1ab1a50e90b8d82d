/*
 * Counts enemy deaths towards a target. A spawn notification leads to a death callback on the
 * enemy, which raises the count, and the count then feeds the progress, the tracker index and the
 * top counter. The spawn subscription is made in objectiveAwake, so enemies placed before
 * activation are watched too.
 */
#include "game/objectives/KillXEnemies.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "game/combat/HealthHandler.h"
#include "game/core/Localizer.h"
#include "game/enemies/SpawnerUtils.h"
#include "game/objectives/ObjectiveCounter.h"

namespace hm::game {

std::string KillXEnemies::LocalizedObjectiveName() const {
    return Format::format(Localizer::text(ObjectiveName()), enemiesToKill);
}

std::string KillXEnemies::getCounterString() const {
    return std::to_string(_killCount) + "/" + std::to_string(enemiesToKill);
}

void KillXEnemies::objectiveAwake() {
    Objective::objectiveAwake();
    _killCount = 0;
    // The lambda holds a bare this, so onDestroy must remove it by the id kept here; a later spawn
    // would otherwise call into a destroyed objective.
    _spawnSubscription = SpawnerUtils::EnemySpawned.add([this](GameObject* enemy) { onEnemySpawned(enemy); });
    ObjectiveActivatedEvent.add(this, &KillXEnemies::onActivated);
    ObjectiveCompletedEvent.add(this, &KillXEnemies::onCompleted);
}

void KillXEnemies::onDestroy() {
    SpawnerUtils::EnemySpawned.removeById(_spawnSubscription);
    Objective::onDestroy();
}

void KillXEnemies::onEnemySpawned(GameObject* enemy) {
    if (HealthHandler* health = enemy ? enemy->getComponent<HealthHandler>() : nullptr)
        health->addOnDeathCallback(HealthHandler::DeathCallback(this, &KillXEnemies::onEnemyDied));
}

void KillXEnemies::onEnemyDied(GameObject* /*enemy*/) {
    // Filtering happens at death, not at spawn: an enemy placed early still counts if it dies
    // while the objective is active.
    if (!IsObjectiveActive() || IsObjectiveCompleted()) return;
    ++_killCount;
    Text* counter = ObjectiveCounter::topCounter();
    ObjectiveCounter::punch(counter);
    if (counter) counter->setText(getCounterString());
}

void KillXEnemies::updateTopCounter() {
    if (Text* counter = ObjectiveCounter::topCounter()) counter->setText(getCounterString());
}

float KillXEnemies::updateObjectiveProgress() {
    // Nothing to kill is done at once (and never a division by zero).
    if (enemiesToKill <= 0) return 1.0f;
    return static_cast<float>(_killCount) / static_cast<float>(enemiesToKill);
}

void KillXEnemies::updateTrackerStates(std::vector<std::string>& states) {
    const std::string text = Localizer::text("OBJECTIVE_KILL_X_ENEMIES");
    // The list is indexed by the kill count, so it runs downwards: with 10 to kill, index 0 says
    // 10 left and index 3 says 7 left.
    for (int left = enemiesToKill; left >= 1; --left) states.push_back(Format::format(text, left));
}

void KillXEnemies::onPlayerDisabled() { scaleTopDescriptionOnObjectiveCompletedOrFail(); }

// The text is refreshed before the description is scaled, so it shows the current count.
void KillXEnemies::onPlayerEnabled() {
    updateTopCounter();
    scaleTopDescriptionOnObjectiveActive();
}

} // namespace hm::game
