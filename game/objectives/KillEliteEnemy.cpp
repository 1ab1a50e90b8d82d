/*
 * Spawns an elite and its pack when the objective becomes active, and reports progress from one
 * flag that the elite's death sets. objectiveStart totals the pack and prepares the pools before
 * it subscribes to activation, so the coroutine finds both ready. The pack is placed over several
 * passes, as free points allow, and has no influence on completion. Indicator and tracker follow
 * the elite through a Ref and fall back when it is gone.
 */
#include "game/objectives/KillEliteEnemy.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "game/combat/HealthHandler.h"
#include "game/core/EnemyConfig.h"
#include "game/core/Localizer.h"
#include "game/enemies/SpawnerUtils.h"

namespace hm::game {

namespace {

// A pool of at least one object for the id; an existing pool is left as it is.
void ensurePool(EnemyIds id, int size) {
    EnemySpecs* row = EnemyConfig::hasInstance() ? EnemyConfig::getSpecs(id) : nullptr;
    if (!row || EnemyConfig::PoolExists(*row)) return;
    row->poolSize = size;
    EnemyConfig::AddNewElementsToPool(*row);
}

} // namespace

void KillEliteEnemy::objectiveStart() {
    Objective::objectiveStart();
    for (const PackEnemy& pack : killEliteEnemySpecificData.packEnemies) {
        // A negative count is taken as zero, here and again in spawnRoutine; the two must agree,
        // because the total has to equal the sum of what the entries owe.
        _enemiesCount += std::max(pack.Count, 0);
        ensurePool(pack.EnemyId, pack.Count);
    }
    ensurePool(killEliteEnemySpecificData.EliteId, 1);
    ObjectiveActivatedEvent.add(this, &KillEliteEnemy::onActivated);
}

void KillEliteEnemy::onActivated() { startCoroutine(spawnRoutine()); }

Coroutine KillEliteEnemy::spawnRoutine() {
    ShouldShowIndicator = true;
    const Vector3 position = transform()->position();
    GameObject* elite =
        SpawnerUtils::SpawnEnemy(position, killEliteEnemySpecificData.EliteId, EnemyMode::Elite, true, false);
    _elite = elite;
    HealthHandler* eliteHealth = elite ? elite->getComponent<HealthHandler>() : nullptr;
    if (eliteHealth) {
        // The callback just sets a flag; updateObjectiveProgress turns it into 1.
        eliteHealth->addOnDeathCallback(HealthHandler::DeathCallback(this, &KillEliteEnemy::onEliteDied));
    } else {
        // Nothing could ever complete the objective: rather than lock the mission, it counts as done.
        Debug::logError("Could not spawn Elite in KillEliteEnemy Objective. Unable to finish mission. Check why.");
        _killedElite = true;
    }

    // Each entry of the pack still owes its own count; a pass places what the free points allow
    // and a later pass places only what is still owed.
    std::vector<int> owed;
    // With counts of 4 and 3 and five free points, the first pass places 4 and 1 if no spawn
    // fails; the remaining 2 are owed to the next pass, five seconds later.
    for (const PackEnemy& pack : killEliteEnemySpecificData.packEnemies) owed.push_back(std::max(pack.Count, 0));
    int left = _enemiesCount;
    while (left > 0) {
        std::vector<Vector3> points = SpawnerUtils::GetAvailableSpawns(position, kPackRadius, kPackColliderRadius);
        const std::vector<PackEnemy>& packs = killEliteEnemySpecificData.packEnemies;
        for (std::size_t e = 0; e < packs.size() && left > 0; ++e) {
            // n counts the attempts of this pass and owed the successes, so a failed spawn uses up
            // an attempt but stays owed for a later pass.
            for (int n = owed[e]; n > 0 && !points.empty(); --n) {
                const auto at = static_cast<std::size_t>(Random::range(0, static_cast<int>(points.size())));
                if (SpawnerUtils::SpawnEnemy(points[at], packs[e].EnemyId, EnemyMode::Normal, false, false)) {
                    --owed[e];
                    --left;
                    ++_packSpawned;
                }
                // The point is dropped even after a failed spawn, so no point is used twice in one
                // pass and the loop is sure to end.
                points.erase(points.begin() + static_cast<std::ptrdiff_t>(at));
                co_await waitForSeconds(kPackSpawnGap);
            }
        }
        // Completion is checked on both sides of the wait, since the elite may die during it; a
        // pass already running is not cut short.
        if (left <= 0 || IsObjectiveCompleted()) break;
        co_await waitForSeconds(kPackRetrySeconds);
        if (IsObjectiveCompleted()) break;
    }
}

void KillEliteEnemy::onEliteDied(GameObject* /*elite*/) { _killedElite = true; }

Vector3 KillEliteEnemy::GetIndicatorDestinationPosition() {
    // The arrow follows the elite as it moves, and points at the objective's own place when there
    // is no elite.
    if (GameObject* elite = _elite.get()) return elite->transform()->position();
    return Objective::GetIndicatorDestinationPosition();
}

int KillEliteEnemy::getTrackerState() {
    GameObject* elite = _elite.get();
    if (!elite || !playerObject) return KillEliteEnemyState::FarFromElite;
    const Vector3 d = elite->transform()->position() - playerObject->transform()->position();
    // Compares squares to save the root: 121 is 11 squared, so at exactly 11 units the hero counts
    // as near.
    return d.sqrMagnitude() <= kNearSqrDistance ? KillEliteEnemyState::NearToElite : KillEliteEnemyState::FarFromElite;
}

// The order must match the indices in KillEliteEnemyState: far first, then near.
void KillEliteEnemy::updateTrackerStates(std::vector<std::string>& states) {
    states.push_back(Localizer::text("TUTORIAL_FOLLOW_ARROW"));
    states.push_back(Localizer::text("OBJECTIVE_KILL_ELITE"));
}

} // namespace hm::game
