/*
 * Measures a star by the number of enemies killed since init. A spawn notification attaches a
 * death callback to the enemy, the callback raises the count, and update turns it into the fill
 * and, at the target, into success. Unlike an objective it has no active phase, so a watched
 * enemy's death counts whenever it comes.
 */
#include "game/objectives/KillXEnemiesStarCondition.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/text/Format.h"
#include "engine/text/Json.h"
#include "game/combat/HealthHandler.h"
#include "game/core/Localizer.h"
#include "game/enemies/SpawnerUtils.h"

namespace hm::game {

bool KillXEnemiesStarCondition::loadFromJson(const std::string& json) { return Json::fromJson(json, *this); }

void KillXEnemiesStarCondition::init(Image* starIcon, Image* progressFill, Text* description) {
    StarConditionScript::init(starIcon, progressFill, description);
    _enemiesKilled = 0;
    // init may run again on the same condition; leaving the old subscription in place would hook
    // each enemy twice and count its death twice. Zero means there is none yet.
    if (_spawnSubscription) SpawnerUtils::EnemySpawned.removeById(_spawnSubscription);
    // Held weakly: the notification outlives a condition made for one run (a test's, a tool's).
    Ref<KillXEnemiesStarCondition> self(this);
    _spawnSubscription = SpawnerUtils::EnemySpawned.add([self](GameObject* enemy) {
        if (KillXEnemiesStarCondition* condition = self.get()) condition->onEnemySpawned(enemy);
    });
}

void KillXEnemiesStarCondition::onEnemySpawned(GameObject* enemy) {
    if (!enemy) return;
    if (HealthHandler* health = enemy->getComponent<HealthHandler>())
        health->addOnDeathCallback(HealthHandler::DeathCallback(this, &KillXEnemiesStarCondition::onEnemyDied));
}

void KillXEnemiesStarCondition::onEnemyDied(GameObject* /*enemy*/) { ++_enemiesKilled; }

float KillXEnemiesStarCondition::getProgress() {
    // A count of none is met by the first kill, never by a division by zero.
    if (EnemiesToKill <= 0) return _enemiesKilled > 0 ? 1.0f : 0.0f;
    // Not limited here: 25 kills of 20 give 1.25, and update cuts that to a full bar.
    return static_cast<float>(_enemiesKilled) / static_cast<float>(EnemiesToKill);
}

void KillXEnemiesStarCondition::update() {
    const float fill = std::min(getProgress(), 1.0f);
    setFill(fill);
    // Kills can go on after the target is met, so _success keeps the star from being raised again.
    if (fill >= 1.0f && !_success) raiseSuccess();
}

std::string KillXEnemiesStarCondition::getDescription() {
    return Format::format(Localizer::text("STAR_CONDITION_KILL_X_ENEMIES"), EnemiesToKill);
}

void KillXEnemiesStarCondition::setStarConditionValue(const std::string& newValue) {
    // Text that is not a number becomes 0, which getProgress treats as met by the first kill.
    EnemiesToKill = Format::parseInt(newValue).value_or(0);
}

} // namespace hm::game
