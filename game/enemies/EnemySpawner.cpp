/*
 * Places enemies around a centre in waves and counts those still in play. Start-up fills a
 * weighted table from the mission and subscribes to the hero and the mission controller. A wave
 * coroutine then probes for free points, chooses an entry and calls spawnEnemy, which books what
 * it placed. Booking hangs a callback on the enemy's health component, and that callback lowers
 * the counters again, making room under the cap for a waiting wave. Waves hold the interval timer
 * while they run and restart it when they finish.
 */
#include "game/enemies/EnemySpawner.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/app/Debug.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "game/core/GameData.h"
#include "game/enemies/SpawnerUtils.h"
#include "game/mission/LevelController.h"
#include "game/mission/PlayerController.h"
#include "game/objectives/MissionController.h"

namespace hm::game {

// ---------------------------------------------------------------------------------------------
// Start-up

void EnemySpawner::start() { startUp(); }

void EnemySpawner::startUp() {
    // The flag is set before any work, so a second call, such as start() after an earlier
    // notification, neither resets the counters of enemies already placed nor subscribes twice.
    if (_startedUp) return;
    _startedUp = true;
    availableSpawnsList.clear();
    spawnedEnemies.clear();
    spawnedEnemiesCount = 0;
    tempEnemiesCount = 0;
    spawningEnemies = false;
    distanceFromCenter = 1.0f;
    populateEnemiesInfo();
    // Must follow populateEnemiesInfo, since it reads the kinds from weightedEnemies.
    findLargestCheckRadius();

    if (LevelController* level = LevelController::Instance())
        if (GameObject* hero = level->player.get())
            if (auto* controller = hero->getComponent<PlayerController>()) {
                controller->PlayerEnabled.add(this, &EnemySpawner::restartTimeOnPlayerEnabled);
                _playerController = controller;
            }
    if (MissionController* missions = MissionController::Instance()) {
        missions->EvacuationStartedAction.add(this, &EnemySpawner::DisableOnEvacuation);
        _missionController = missions;
    }
    // Runs last, so a subclass finds the tables filled and the check radius computed.
    ownStartUp();
}

void EnemySpawner::onDestroy() {
    // The refs are stored as plain Behaviour and cast back here; an empty one casts to null and
    // its removal is skipped.
    if (auto* controller = dynamic_cast<PlayerController*>(_playerController.get()))
        controller->PlayerEnabled.remove(this, &EnemySpawner::restartTimeOnPlayerEnabled);
    if (auto* missions = dynamic_cast<MissionController*>(_missionController.get()))
        missions->EvacuationStartedAction.remove(this, &EnemySpawner::DisableOnEvacuation);
}

void EnemySpawner::populateEnemiesInfo() {
    weightedEnemies.clear();
    GameData* gd = GameData::Instance();
    if (const Mission* mission = gd ? gd->GetCurrentMission() : nullptr) weightedEnemies = mission->EasyModeWeights;
    tableKeys.clear();
    enemiesWeights.clear();
    enemiesCount.clear();
    totalWeight = 0.0f;
    for (std::size_t i = 0; i < weightedEnemies.size(); ++i) {
        // Keys are positions in the mission list, not enemy ids, so one kind can be listed twice,
        // say plain and elite, with a separate weight and count for each entry.
        const int key = static_cast<int>(i);
        tableKeys.push_back(key);
        enemiesWeights[key] = weightedEnemies[i].Weight;
        enemiesCount[key] = 0;
        totalWeight += weightedEnemies[i].Weight;
    }
    idsThatCanSpawn.clear();
}

void EnemySpawner::keyTablesByKinds(const std::vector<EnemyIds>& kinds) {
    weightedEnemies.clear();
    enemiesWeights.clear();
    enemiesCount.clear();
    tableKeys.clear();
    totalWeight = 0.0f;
    for (EnemyIds id : kinds) {
        tableKeys.push_back(static_cast<int>(id));
        enemiesCount[static_cast<int>(id)] = 0;
    }
}

void EnemySpawner::findLargestCheckRadius() {
    std::vector<EnemyIds> ids;
    for (const WeightedEnemy& entry : weightedEnemies)
        if (std::find(ids.begin(), ids.end(), entry.EnemyId) == ids.end()) ids.push_back(entry.EnemyId);
    // The floor of 1 also covers an empty table, which leaves no kinds to measure.
    largestCheckRadius = std::max(1.0f, SpawnerUtils::GetCheckRadiusForEnemySpecs(ids));
}

// ---------------------------------------------------------------------------------------------
// Switching and notifications

void EnemySpawner::SetSpawnerActive(bool active) {
    isSpawnerActive = active;
    lastWaveTimestamp = Time::time();
}

void EnemySpawner::DisableOnEvacuation() { setEnabled(false); }

void EnemySpawner::restartTimeOnPlayerEnabled() { lastWaveTimestamp = Time::time(); }

GameObject* EnemySpawner::GetAnyEnemy() const {
    for (const Ref<GameObject>& enemy : spawnedEnemies)
        if (GameObject* go = enemy.get()) return go;
    return nullptr;
}

void EnemySpawner::AddOnDeathCallback(HealthHandler::DeathCallback callback) {
    if (callback) deathCallback.push_back(std::move(callback));
}

void EnemySpawner::invokeEnemiesCountCallback(int enemies) {
    if (!EnemiesCountChangedCallback.empty()) EnemiesCountChangedCallback.invoke(enemies);
}

int EnemySpawner::getEnemiesCount(int key) const {
    // Uses find rather than the index operator, so asking about an unknown key gives 0 without
    // adding it to the map.
    auto it = enemiesCount.find(key);
    return it == enemiesCount.end() ? 0 : it->second;
}

// ---------------------------------------------------------------------------------------------
// Spawn points and the enemy choice

const std::vector<Vector3>& EnemySpawner::getAvailableSpawns(Vector3 startVector) {
    return getAvailableSpawns(startVector, distanceFromCenter);
}

const std::vector<Vector3>& EnemySpawner::getAvailableSpawns(Vector3 startVector, float radius) {
    availableSpawnsList.clear();
    // The result is only a reference, so the points are copied and this spawner's list does not
    // change with the vector behind it.
    const std::vector<Vector3>& found = SpawnerUtils::GetAvailableSpawns(startVector, radius, largestCheckRadius);
    availableSpawnsList.assign(found.begin(), found.end());
    return availableSpawnsList;
}

int EnemySpawner::getEnemyIdToSpawn() {
    return SpawnerUtils::PickLeastSpawnedId(tableKeys, enemiesWeights, enemiesCount, spawnedEnemiesCount, totalWeight,
                                            idsThatCanSpawn);
}

void EnemySpawner::logEmptyTableOnce() {
    if (_emptyTableLogged) return;
    _emptyTableLogged = true;
    Debug::logError("EnemySpawner on '" + gameObject()->name() +
                    "': no enemy of the mission has a positive weight, so its waves place nobody");
}

// ---------------------------------------------------------------------------------------------
// Placement and bookkeeping

bool EnemySpawner::spawnEnemy(int key, Vector3 spawnPosition, EnemyMode enemyMode, bool killIfFarFromPlayer) {
    // Valid keys are indexes into weightedEnemies: with 4 entries, 0 to 3 pass while -1 and 4 are
    // logged and refused.
    if (key < 0 || static_cast<std::size_t>(key) >= weightedEnemies.size()) {
        Debug::logError("EnemySpawner on '" + gameObject()->name() + "': no table entry " + std::to_string(key));
        return false;
    }
    const WeightedEnemy& entry = weightedEnemies[static_cast<std::size_t>(key)];
    const EnemyMode mode = entry.Elite ? EnemyMode::Elite : enemyMode;
    GameObject* enemy = SpawnerUtils::SpawnEnemy(spawnPosition, entry.EnemyId, mode, shouldAttachSkull, killIfFarFromPlayer);
    if (!enemy) return false;
    book(key, enemy);
    return true;
}

bool EnemySpawner::spawnEnemy(EnemyIds enemyId, Vector3 spawnPosition, EnemyMode enemyMode, bool killIfFarFromPlayer) {
    GameObject* enemy = SpawnerUtils::SpawnEnemy(spawnPosition, enemyId, enemyMode, shouldAttachSkull, killIfFarFromPlayer);
    if (!enemy) return false;
    const int key = static_cast<int>(enemyId);
    // A kind not yet counted joins the table with weight 0, so it is tracked without changing
    // totalWeight. emplace leaves a weight that is already there untouched.
    if (!enemiesCount.count(key)) {
        tableKeys.push_back(key);
        enemiesCount[key] = 0;
        enemiesWeights.emplace(key, 0.0f);
    }
    book(key, enemy);
    return true;
}

// Reached only after a successful placement, so a failed one leaves the counts, and with them the
// weighted choice, as they were.
void EnemySpawner::book(int key, GameObject* enemy) {
    spawnedEnemies.emplace_back(enemy);
    ++spawnedEnemiesCount;
    ++enemiesCount[key];
    HealthHandler* health = enemy->getComponent<HealthHandler>();
    if (!health) return;
    for (const HealthHandler::DeathCallback& callback : deathCallback)
        if (callback) health->addOnDeathCallback(callback);
    Ref<GameObject> enemyRef(enemy);
    // The key is captured with the enemy so that the removal lowers the same counter raised above,
    // whichever spawnEnemy overload chose it.
    health->addOnDisableCallback(HealthHandler::SimpleCallback::boundTo(this, [this, key, enemyRef] {
        removeDeadEnemy(key, enemyRef.get());
    }));
}

void EnemySpawner::removeDeadEnemy(int key, GameObject* enemy) {
    --enemiesCount[key];
    --spawnedEnemiesCount;
    --SpawnerUtils::EnemiesSpawnedCount;
    if (!EnemiesCountChangedCallback.empty()) {
        // During a horde wave listeners hear what is left of the announced total: with 10
        // announced, 4 placed and 1 lost they get 9, where the live count would be 3.
        if (spawningEnemies) {
            --tempEnemiesCount;
            EnemiesCountChangedCallback.invoke(tempEnemiesCount);
        } else {
            EnemiesCountChangedCallback.invoke(spawnedEnemiesCount);
        }
    }
    // A spawner woken by a loss starts from a fresh timestamp, so a full interval passes before
    // its next timed wave.
    if (!isSpawnerActive && reactivatesWhenAnEnemyIsLost()) {
        isSpawnerActive = true;
        lastWaveTimestamp = Time::time();
    }
    auto it = std::find_if(spawnedEnemies.begin(), spawnedEnemies.end(),
                           [enemy](const Ref<GameObject>& r) { return r.get() == enemy; });
    // Erasing in place keeps the others in placement order, which GetAnyEnemy relies on to return
    // the oldest.
    if (it != spawnedEnemies.end()) spawnedEnemies.erase(it);
}

// ---------------------------------------------------------------------------------------------
// Waves

Vector3 EnemySpawner::waveCentre() const { return transform()->position(); }

// isWaveDue adds the interval back. An interval of seconds vanishes in rounding at this magnitude,
// so the sum stays at the largest float and game time does not pass it.
void EnemySpawner::holdTimer() { lastWaveTimestamp = kHeldTimestamp - spawnerSettings.WaveInterval; }

bool EnemySpawner::isWaveDue() const {
    // The comparison is strict: with a timestamp of 100 and an interval of 20, the wave is not due
    // at 120 but just after.
    return isSpawnerActive && !isWaveRunning() && Time::time() > lastWaveTimestamp + spawnerSettings.WaveInterval;
}

CoroutineHandle EnemySpawner::startWave(Coroutine wave) {
    auto& items = _waves.items;
    // Finished waves are dropped here, so the list does not grow with every wave started.
    items.erase(std::remove_if(items.begin(), items.end(), [](const CoroutineHandle& h) { return !h.isRunning(); }),
                items.end());
    CoroutineHandle handle = startCoroutine(std::move(wave));
    // A wave that is already over when startCoroutine returns is not worth remembering.
    if (handle.isRunning()) items.push_back(handle);
    return handle;
}

bool EnemySpawner::isWaveRunning() const {
    return std::any_of(_waves.items.begin(), _waves.items.end(), [](const CoroutineHandle& h) { return h.isRunning(); });
}

int EnemySpawner::runningWaveCount() const {
    return static_cast<int>(
        std::count_if(_waves.items.begin(), _waves.items.end(), [](const CoroutineHandle& h) { return h.isRunning(); }));
}

// Each probed point serves one attempt. When the points run out with enemies still owed, the wave
// pauses and probes again: 5 enemies and 3 free points give at most 3 placements from the first
// probe and leave the rest to later ones.
Coroutine EnemySpawner::spawnNewWave(EnemyMode enemyMode, bool killIfFarFromPlayer, bool ignoreActive) {
    // Also keeps the timer quiet for a wave that was not launched through startWave, which
    // isWaveRunning cannot see.
    holdTimer();
    int remaining = spawnerSettings.EnemiesPerWaveCount;
    if (remaining > 0 && getEnemyIdToSpawn() < 0) {
        logEmptyTableOnce();
        // Setting the count to zero instead of returning lets the routine reach its last line,
        // which releases the held timer.
        remaining = 0;
    }
    while (remaining > 0) {
        // This wave's own points: another wave of the spawner probing meanwhile does not move them.
        std::vector<Vector3> points = getAvailableSpawns(waveCentre());
        while (remaining > 0 && !points.empty()) {
            // Checked again after each pause, with the points kept. ignoreActive waives only the
            // active check; the cap holds either way.
            if ((!isSpawnerActive && !ignoreActive) || spawnedEnemiesCount >= spawnerSettings.MaxEnemiesCount) {
                co_await waitForSeconds(kWaitAtCap);
                continue;
            }
            const int index = Random::range(0, static_cast<int>(points.size()));
            const int key = getEnemyIdToSpawn();
            if (key < 0) {
                logEmptyTableOnce();
                remaining = 0;
                break;
            }
            // A failed placement still owes its enemy but uses up the point, so the inner loop
            // cannot retry one bad point forever.
            if (spawnEnemy(key, points[static_cast<std::size_t>(index)], enemyMode, killIfFarFromPlayer)) --remaining;
            points.erase(points.begin() + index);
            co_await waitForSeconds(kWaitBetweenPlacements);
        }
        if (remaining > 0) co_await waitForSeconds(kWaitNoFreePoint);
    }
    lastWaveTimestamp = Time::time();
}

// The wave is taken by value, so it lives in the coroutine frame and stays valid across the waits
// while the loops refer into it.
Coroutine EnemySpawner::spawnNewWave(HordeWave hordeWave) {
    holdTimer();
    // From here until the flag is cleared, removeDeadEnemy reports against the announced total.
    spawningEnemies = true;
    tempEnemiesCount = hordeWave.GetEnemiesCount();
    if (!EnemiesCountChangedCallback.empty()) EnemiesCountChangedCallback.invoke(tempEnemiesCount);
    for (const SingleSpawn& group : hordeWave.SingleSpawns) {
        for (const Enemy& entry : group.Enemies) {
            int remaining = entry.EnemyCount;
            while (remaining > 0) {
                // A fresh probe for every enemy of a horde: the group's points fill up as it lands.
                std::vector<Vector3> points = getAvailableSpawns(group.SpawnOrigin, entry.EnemySpawnRange);
                if (points.empty()) {
                    co_await waitForSeconds(kWaitNoFreePointHorde);
                    continue;
                }
                // Unlike the weighted wave, this one has no way to ignore an inactive spawner: it
                // waits until the spawner is active and below its cap.
                while (static_cast<int>(spawnedEnemies.size()) >= spawnerSettings.MaxEnemiesCount || !isSpawnerActive)
                    co_await waitForSeconds(kWaitAtCap);
                const int index = Random::range(0, static_cast<int>(points.size()));
                // A failed placement leaves the count alone, so the same entry is tried again with
                // new points.
                if (spawnEnemy(entry.EnemyId, points[static_cast<std::size_t>(index)], entry.EnemyMode, false)) --remaining;
                co_await waitForSeconds(kWaitBetweenPlacements);
            }
        }
    }
    spawningEnemies = false;
    lastWaveTimestamp = Time::time();
}

} // namespace hm::game
