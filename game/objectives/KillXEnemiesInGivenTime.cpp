/*
 * Counts enemy deaths against a clock that starts at activation. Spawned enemies get a death
 * callback that raises the count, while objectiveUpdate checks the deadline and rewrites the top
 * counter. The counter text and the deadline both subtract the paused time, so the seconds shown
 * agree with the moment of failure. Kills are checked before time, which gives a last-moment kill
 * precedence.
 */
#include "game/objectives/KillXEnemiesInGivenTime.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "engine/time/Time.h"
#include "game/combat/HealthHandler.h"
#include "game/core/Localizer.h"
#include "game/enemies/SpawnerUtils.h"
#include "game/objectives/ObjectiveCounter.h"

namespace hm::game {

std::string KillXEnemiesInGivenTime::LocalizedObjectiveName() const {
    return Format::format(Localizer::text(ObjectiveName()), enemiesToKill, givenTime);
}

std::string KillXEnemiesInGivenTime::getCounterString() const {
    // The time run so far first, so that no time run reads as the whole time (no rounding below it).
    const float left = givenTime - (Time::time() - _startTimeStamp - GetPausedTime());
    // The fraction is cut off, so 27.9 reads as 27 and the last second shows as 0.
    const auto seconds = static_cast<long long>(std::trunc(left));
    return std::to_string(_killCount) + "/" + std::to_string(enemiesToKill) + "  " + std::to_string(seconds) + "s";
}

void KillXEnemiesInGivenTime::objectiveAwake() {
    Objective::objectiveAwake();
    _killCount = 0;
    _spawnSubscription = SpawnerUtils::EnemySpawned.add([this](GameObject* enemy) { onEnemySpawned(enemy); });
    ObjectiveActivatedEvent.add(this, &KillXEnemiesInGivenTime::onActivatedStamp);
    updateTopCounter();
    ObjectiveActivatedEvent.add(this, &KillXEnemiesInGivenTime::onActivatedShow);
    ObjectiveCompletedEvent.add(this, &KillXEnemiesInGivenTime::onCompleted);
}

void KillXEnemiesInGivenTime::onDestroy() {
    // The subscribed lambda captures this, so it has to go before the objective does.
    SpawnerUtils::EnemySpawned.removeById(_spawnSubscription);
    Objective::onDestroy();
}

void KillXEnemiesInGivenTime::onActivatedStamp() { _startTimeStamp = Time::time(); }

void KillXEnemiesInGivenTime::onEnemySpawned(GameObject* enemy) {
    if (HealthHandler* health = enemy ? enemy->getComponent<HealthHandler>() : nullptr)
        health->addOnDeathCallback(HealthHandler::DeathCallback(this, &KillXEnemiesInGivenTime::onEnemyDied));
}

void KillXEnemiesInGivenTime::onEnemyDied(GameObject* /*enemy*/) {
    // Deaths before activation or after completion do not count, although their callbacks still
    // arrive.
    if (!IsObjectiveActive() || IsObjectiveCompleted()) return;
    ++_killCount;
    // The punch is enough here, as objectiveUpdate writes the new count into the text.
    ObjectiveCounter::punch(ObjectiveCounter::topCounter());
}

void KillXEnemiesInGivenTime::objectiveUpdate() {
    if (IsObjectiveCompleted()) return;
    // The last kill of the frame that runs out the time wins: the base completes the objective
    // right after this update, so the time-out must not fail it first.
    const bool killsDone = _killCount >= enemiesToKill;
    // Paused time pushes the deadline back: started at 100 with 60 seconds allowed and 7 paused,
    // the objective fails from time 167.
    if (!killsDone && Time::time() - GetPausedTime() >= _startTimeStamp + givenTime) {
        IsObjectiveFailed(true);
        // Leaves the counter as it was last written rather than showing a time at or below zero.
        return;
    }
    updateTopCounter();
}

void KillXEnemiesInGivenTime::updateTopCounter() {
    if (Text* counter = ObjectiveCounter::topCounter()) counter->setText(getCounterString());
}

float KillXEnemiesInGivenTime::updateObjectiveProgress() {
    // With no kills required the progress is full at once, and killsDone above is true as well, so
    // the clock cannot fail it.
    if (enemiesToKill <= 0) return 1.0f;
    return static_cast<float>(_killCount) / static_cast<float>(enemiesToKill);
}

void KillXEnemiesInGivenTime::updateTrackerStates(std::vector<std::string>& states) {
    const std::string text = Localizer::text("OBJECTIVE_KILL_X_ENEMIES_IN_GIVEN_TIME");
    // One text per kill count, from the full number down to 1, because getTrackerState returns the
    // kills as the index; the allowed time is the same in each.
    for (int left = enemiesToKill; left >= 1; --left) states.push_back(Format::format(text, left, givenTime));
}

void KillXEnemiesInGivenTime::onPlayerDisabled() { scaleTopDescriptionOnObjectiveCompletedOrFail(); }

void KillXEnemiesInGivenTime::onPlayerEnabled() {
    updateTopCounter();
    scaleTopDescriptionOnObjectiveActive();
}

} // namespace hm::game
