#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "content/templates/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "game/core/EnemyConfig.h"
#include "game/core/GameData.h"
#include "game/enemies/SpawnerUtils.h"
#include "game/mission/PlayerController.h"
#include "game/objectives/Mission.h"
#include "tests/game/enemies/EnemyTestSupport.h"

namespace hm::game::test {

constexpr EnemyIds kPlain = EnemyIds::ENEMY_ZOMBIE_PLAIN;
constexpr EnemyIds kAnarchist = EnemyIds::ENEMY_ZOMBIE_ANARCHIST;
constexpr EnemyIds kRunner = EnemyIds::ENEMY_ZOMBIE_RUNNER;

// The enemy fixture with the real enemy templates in pools, the profile hub and a campaign
// mission whose weights a test chooses.
class SpawnerFixture : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        content::registerTemplates();
        SpawnerUtils::EnemySpawned.clear();
        SpawnerUtils::EnemiesSpawnedCount = 0;
        Random::initState(7);
        gd = GameObject::create("GameData")->addComponent<GameData>();
        mission = std::make_unique<Mission>();
        mission->id = "spawner_test";
        mission->MissionType = MissionType::Campaign;
        gd->getSessionData().mission = mission.get();
    }
    void TearDown() override {
        SpawnerUtils::EnemySpawned.clear();
        SpawnerUtils::EnemiesSpawnedCount = 0;
        EnemyFixture::TearDown();
    }

    void weights(std::vector<WeightedEnemy> entries) { mission->EasyModeWeights = std::move(entries); }

    // Pools of `size` for each id, made from the game's own enemy templates.
    EnemyConfig* pools(std::vector<std::pair<EnemyIds, const char*>> rows, int size, bool mayGrow = true) {
        auto* table = GameObject::create("EnemyConfig")->addComponent<EnemyConfig>();
        for (auto [id, path] : rows) {
            EnemySpecs r;
            r.id = id;
            r.poolSize = size;
            r.initialPoolSize = size;
            r.resourcePath = path;
            r.SetName();
            table->specs.push_back(r);
        }
        table->preventPoolIncrease = !mayGrow;
        EnemyConfig::createPools();
        return table;
    }
    EnemyConfig* standardPools(int size, bool mayGrow = true) {
        return pools({{kPlain, "Enemies/ZombiePlain"}, {kAnarchist, "Enemies/ZombieAnarchist"},
                      {kRunner, "Enemies/ZombieRunner"}},
                     size, mayGrow);
    }

    // The hero with a player controller, so revives reach the spawners.
    GameObject* heroWithController(Vector3 at) {
        GameObject* hero = makeHero(at);
        hero->addComponent<PlayerController>();
        return hero;
    }

    // Live enemies of the pools (placed and not yet switched off).
    static int activeEnemies(EnemyIds id) {
        EnemyConfig* table = EnemyConfig::getInstance();
        if (!table || !table->pool) return 0;
        auto it = table->pool->find(static_cast<int>(id));
        if (it == table->pool->end()) return 0;
        int n = 0;
        for (const Ref<GameObject>& e : it->second)
            if (const GameObject* go = e.get(); go && go->activeSelf()) ++n;
        return n;
    }

    GameData* gd = nullptr;
    std::unique_ptr<Mission> mission;
};

} // namespace hm::game::test
