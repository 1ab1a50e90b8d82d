/*
 * Helpers for spawners that play hand-made wave lists: they prepare enemy rows, shuffle spawn
 * points, feed the difficulty curves and step through loopable waves. They keep no state of their
 * own; the position in a list and its flags belong to the caller and are passed by reference.
 */
#include "game/liveevents/LiveEventWaves.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "game/core/EnemyConfig.h"
#include "game/core/GameData.h"
#include "game/core/MultiplierType.h"
#include "game/enemies/EnemySpawner.h"
#include "game/mission/LevelController.h"

namespace hm::game::live_event_waves {

// Writes through the pointers that EnemyConfig hands out, so the pool sizes remain set there after
// the call. Ids without a row are skipped, and the returned optional always holds a list, possibly
// an empty one.
std::optional<std::vector<EnemySpecs*>> specsFor(const std::vector<EnemyIds>& ids, int maxEnemies) {
    std::vector<EnemySpecs*> rows;
    for (EnemyIds id : ids) {
        EnemySpecs* row = EnemyConfig::getSpecs(id);
        if (!row) continue;
        row->poolSize = maxEnemies;
        row->initialPoolSize = maxEnemies;
        rows.push_back(row);
    }
    return rows;
}

// Gives each index a random key and sorts by it: keys 0.7, 0.1, 0.4 yield 1, 2, 0. Equal keys keep
// index order.
std::vector<int> shuffledIndices(int count) {
    std::vector<std::pair<float, int>> keyed;
    for (int i = 0; i < count; ++i) keyed.emplace_back(Random::value(), i);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> out;
    for (const auto& k : keyed) out.push_back(k.second);
    return out;
}

void applyMultipliers(const WaveMultipliers& m, int key, float waveIndex) {
    GameData* gd = GameData::Instance();
    if (!gd) return;
    gd->addOrChangeDifficultyMultiplier(MultiplierType::EnemyHealth, key, m.HealthForWaveMultiplier.evaluate(waveIndex), 0.0f);
    gd->addOrChangeDifficultyMultiplier(MultiplierType::EliteEnemyHealth, key,
                                        m.EliteHealthForWaveMultiplier.evaluate(waveIndex), 0.0f);
    gd->addOrChangeDifficultyMultiplier(MultiplierType::EnemyDamage, key, m.DamageForWaveMultiplier.evaluate(waveIndex), 0.0f);
    gd->addOrChangeDifficultyMultiplier(MultiplierType::EliteEnemyDamage, key,
                                        m.EliteDamageForWaveMultiplier.evaluate(waveIndex), 0.0f);
}

// With three waves of which only wave 1 is loopable, a step from wave 2 wraps to 0, sets
// gotThrough, passes over wave 0 and stops at 1; stepped has then run twice. It runs before the
// wrap, so currentWave may equal the list's size during that call. An empty list changes nothing.
void incrementLoopableWave(const std::vector<LoopableWave>& waves, int& currentWave, bool& gotThrough, bool& logged,
                           const std::function<void()>& stepped, const char* owner) {
    const int count = static_cast<int>(waves.size());
    if (count == 0) return;
    const bool anyLoopable = std::any_of(waves.begin(), waves.end(), [](const LoopableWave& w) { return w.IsLoopable; });
    if (!anyLoopable && !logged) {
        logged = true;
        Debug::logError(std::string(owner) + ": no wave of its list is loopable; the whole list plays again");
    }
    // At most one full lap: the list has a wave to stop at (or is treated as all loopable).
    for (int guard = 0; guard <= count; ++guard) {
        ++currentWave;
        if (stepped) stepped();
        if (currentWave >= count) {
            currentWave = 0;
            gotThrough = true;
        } else if (!gotThrough) {
            return;
        }
        // Reached after the wrap or on later passes; on the first pass each wave is accepted
        // above, loopable or not.
        if (!anyLoopable || waves[static_cast<std::size_t>(currentWave)].IsLoopable) return;
    }
}

Vector3 fallbackOrigin(const EnemySpawner& spawner) {
    if (LevelController* level = LevelController::Instance())
        if (GameObject* hero = level->player.get()) return hero->transform()->position();
    return spawner.transform()->position();
}

void logNoSpawnPoints(const EnemySpawner& spawner, const char* owner) {
    Debug::logWarning(std::string(owner) + " on '" + spawner.gameObject()->name() +
                      "': the map gave no spawn point; the waves come around the hero's spawn point");
}

} // namespace hm::game::live_event_waves
