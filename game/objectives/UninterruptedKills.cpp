/*
 * Counts kills in a row and starts again from 0 when the hero is hit. Enemies are followed from
 * the shared spawn event: each one spawned while the objective is active gets a death callback,
 * which raises _killCount. Kills and hits both refresh the top counter and punch it, and progress
 * is the count divided by enemiesToKill.
 */
#include "game/objectives/UninterruptedKills.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "game/combat/HealthHandler.h"
#include "game/core/Localizer.h"
#include "game/enemies/SpawnerUtils.h"
#include "game/objectives/ObjectiveCounter.h"

namespace hm::game {

std::string UninterruptedKills::LocalizedObjectiveName() const {
    return Format::format(Localizer::text(ObjectiveName()), enemiesToKill);
}

std::string UninterruptedKills::getCounterString() const {
    return std::to_string(_killCount) + "/" + std::to_string(enemiesToKill);
}

void UninterruptedKills::objectiveAwake() {
    Objective::objectiveAwake();
    updateTopCounter();
    ObjectiveActivatedEvent.add(this, &UninterruptedKills::onActivated);
    ObjectiveCompletedEvent.add(this, &UninterruptedKills::onCompleted);
    // The id is kept because onDestroy needs it to take this lambda off again.
    _spawnSubscription = SpawnerUtils::EnemySpawned.add([this](GameObject* enemy) { onEnemySpawned(enemy); });
    if (HealthHandler* hero = playerHealthHandler.get())
        hero->AddOnHitCallback(HealthHandler::HitCallback(this, &UninterruptedKills::onHeroHit));
}

void UninterruptedKills::onDestroy() {
    // EnemySpawned is shared and outlives this objective; a lambda left in it would run on a
    // destroyed object.
    SpawnerUtils::EnemySpawned.removeById(_spawnSubscription);
    Objective::onDestroy();
}

void UninterruptedKills::onEnemySpawned(GameObject* enemy) {
    if (!IsObjectiveActive()) return;
    if (HealthHandler* health = enemy ? enemy->getComponent<HealthHandler>() : nullptr)
        health->addOnDeathCallback(HealthHandler::DeathCallback(this, &UninterruptedKills::onEnemyDied));
}

void UninterruptedKills::onEnemyDied(GameObject* /*enemy*/) {
    // Checked again at death, since an enemy can outlive the active phase it was spawned in. Kills
    // after completion leave the counter as it stands.
    if (!IsObjectiveActive() || IsObjectiveCompleted()) return;
    ++_killCount;
    updateTopCounter();
    ObjectiveCounter::punch(ObjectiveCounter::topCounter());
}

void UninterruptedKills::onHeroHit(float damage) {
    // Healing reaches the hero through the same path as hits (a negative amount); the medkit or
    // the hero's own regeneration must not break the streak. A hit that does no harm still does.
    if (damage < 0.0f || !IsObjectiveActive()) return;
    // A hit at 7/10 shows 0/10 at once.
    _killCount = 0;
    updateTopCounter();
    ObjectiveCounter::punch(ObjectiveCounter::topCounter());
}

void UninterruptedKills::updateTopCounter() {
    if (Text* counter = ObjectiveCounter::topCounter()) counter->setText(getCounterString());
}

float UninterruptedKills::updateObjectiveProgress() {
    // A target of 0 or less counts as reached, which also avoids dividing by zero. Otherwise 4
    // kills of 10 give 0.4.
    if (enemiesToKill <= 0) return 1.0f;
    return static_cast<float>(_killCount) / static_cast<float>(enemiesToKill);
}

void UninterruptedKills::updateTrackerStates(std::vector<std::string>& states) {
    states.push_back(Format::format(Localizer::text("OBJECTIVE_UNIINTERRUPTED_KILLS"), enemiesToKill));
}

} // namespace hm::game
