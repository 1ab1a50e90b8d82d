/*
 * Sizes the enemy pools for a mission and hands enemies out of them. initialize clears the pools,
 * then sizes them by mission type: a campaign shares one total among its listed enemies by weight,
 * while a live event adds up the caps of the spawners that use each enemy. The results go into the
 * rows of the shared table, and getFromPool uses those same rows to restore an enemy's scale and
 * collider.
 */
#include "game/core/EnemyConfig.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "game/enemies/CityEnemySpawner.h"
#include "game/enemies/EnemySpawner.h"
#include "game/mission/LevelController.h"
#include "game/objectives/Mission.h"

namespace hm::game {

void EnemyConfig::initialize(const Mission* currentMission) {
    // Clearing comes before the checks, so the pools are emptied even when no table or mission is
    // found.
    clearPools();
    EnemyConfig* table = getInstance();
    if (!table) return;
    if (!currentMission) {
        Debug::logError("EnemyConfig.initialize: no mission; the enemy pools keep their sizes");
        return;
    }
    switch (currentMission->MissionType) {
    case MissionType::Campaign: sizeCampaign(*table, *currentMission); break;
    case MissionType::LiveEvent: sizeLiveEvent(*table, *currentMission); break;
    default: break;
    }
}

// With an objective cap of 20 and a city cap of 10 the total is 10; weights 3 and 1 then give
// shares 7.5 and 2.5, cut to pools of 7 and 2.
void EnemyConfig::sizeCampaign(EnemyConfig& table, const Mission& mission) {
    int objectiveCap = 0;
    for (const ObjectiveData& objective : mission.ObjectivesData) {
        const ObjectiveDataAsset* asset = objective.ObjectiveDataAsset.get();
        const GameObject* go = asset ? asset->MainTemplate.get() : nullptr;
        if (!go) continue;
        if (const auto* spawner = go->getComponent<EnemySpawner>())
            objectiveCap = std::max(objectiveCap, spawner->spawnerSettings.MaxEnemiesCount);
    }
    int cityCap = 0;
    if (LevelController* level = LevelController::Instance())
        if (CityEnemySpawner* city = level->cityEnemySpawner.get(); city && city->enabled())
            cityCap = city->GetMaxEnemiesCount();
    // The sum is made in 64 bits so that two large caps cannot overflow; the division rounds down.
    const int total = static_cast<int>((static_cast<long long>(objectiveCap) + cityCap) / 3);

    std::vector<EnemySpecs*> listed;
    float sum = 0.0f;
    for (const WeightedEnemy& entry : mission.EasyModeWeights) {
        const int i = table.indexOf(entry.EnemyId);
        if (i < 0) {
            Debug::logWarning("Mission " + mission.id + " spawns " + idName(entry.EnemyId) + ", which has no enemy row");
            continue;
        }
        EnemySpecs* row = &table.specs[static_cast<std::size_t>(i)];
        // An enemy listed twice (plain and elite) is spawned at both shares: its pool gets both.
        const bool first = std::find(listed.begin(), listed.end(), row) == listed.end();
        // The first entry overwrites the weight left by an earlier mission, and later ones add to
        // it: 0.5 and then 0.25 give 0.75.
        row->weight = first ? entry.Weight : row->weight + entry.Weight;
        sum += entry.Weight;
        if (first) listed.push_back(row);
    }
    for (EnemySpecs* row : listed) {
        // Weights that add up to nothing give every listed enemy the smallest pool rather than NaN.
        const double share = sum > 0.0f ? static_cast<double>(row->weight) / sum * total : 0.0;
        // Converting a non-finite or too large double to int is undefined, so the share is checked
        // and capped first.
        int size = std::isfinite(share) && share > 0.0 ? static_cast<int>(std::min(share, 1e9)) : 0;
        // The lower limit is applied last, so a listed enemy gets a pool of 1 even when the total
        // is 0.
        size = std::max(std::min(size, total), 1);
        row->poolSize = size;
        row->initialPoolSize = size;
    }
}

void EnemyConfig::sizeLiveEvent(EnemyConfig& table, const Mission& mission) {
    (void)table;
    // Only the first objective is used; without one the sizes stay as they were.
    if (mission.ObjectivesData.empty()) return;
    const ObjectiveDataAsset* asset = mission.ObjectivesData.front().ObjectiveDataAsset.get();
    const GameObject* go = asset ? asset->MainTemplate.get() : nullptr;
    if (!go) return;
    std::vector<std::pair<EnemySpecs*, int>> caps;
    for (EnemySpawner* spawner : go->getComponents<EnemySpawner>()) {
        auto rows = spawner->GetSpawnerEnemySpecs();
        if (!rows) continue;
        const int cap = spawner->spawnerSettings.MaxEnemiesCount;
        for (EnemySpecs* row : *rows) {
            if (!row) continue;
            auto it = std::find_if(caps.begin(), caps.end(), [row](const auto& c) { return c.first == row; });
            if (it == caps.end()) caps.emplace_back(row, cap);
            else it->second += cap;
        }
    }
    for (auto& [row, cap] : caps) {
        row->poolSize = cap;
        row->initialPoolSize = cap;
    }
}

GameObject* EnemyConfig::getFromPool(EnemyIds id) {
    EnemyConfig* table = getInstance();
    if (!table) return nullptr;
    GameObject* go = table->takeFromPool(id);
    if (!go) return nullptr;
    const int i = table->indexOf(id);
    if (i < 0) return go;
    EnemySpecs& row = table->specs[static_cast<std::size_t>(i)];
    auto* box = go->getComponent<BoxCollider>();
    // The flag belongs to the row, not to the object: the first enemy taken supplies the
    // measurements for all later ones of its id, so it has to come out of the pool unmodified.
    if (!row.initialized) {
        row.initialScale = go->transform()->localScale();
        if (box) {
            row.initialColliderSize = box->size();
            row.initialColliderCenter = box->center();
        }
        row.initialized = true;
    } else {
        // Undoes whatever scale or collider changes the enemy picked up during its previous use.
        go->transform()->setLocalScale(row.initialScale);
        if (box) {
            box->setSize(row.initialColliderSize);
            box->setCenter(row.initialColliderCenter);
        }
    }
    return go;
}

} // namespace hm::game
