#include <cmath>
#include <vector>

#include "content/scenes/GameSceneParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/time/Coroutine.h"
#include "game/core/EnemyConfig.h"
#include "game/core/GameData.h"
#include "game/enemies/CityEnemySpawner.h"
#include "game/enemies/EliteEnemyHandler.h"
#include "game/mission/LevelController.h"
#include "game/objectives/Mission.h"

namespace hm::content {

namespace {

// Until the mission's spawners place enemies, a pack of the mission's own enemy mix waits around
// the hero's start, out of sight: a few of them wander close enough to notice him, the last one is
// an elite.
class StartingEnemyPack : public Behaviour {
    HM_COMPONENT(StartingEnemyPack)

public:
    Ref<GameObject> hero;
    int count = 6;
    float minDistance = 18.0f;
    float maxDistance = 28.0f;

protected:
    void start() override { startCoroutine(place()); }
    bool usesFrameUpdates() const override { return false; }

private:
    static bool hasFree(game::EnemyIds id) {
        const game::EnemyConfig* table = game::EnemyConfig::getInstance();
        if (!table || !table->pool) return false;
        auto it = table->pool->find(static_cast<int>(id));
        if (it == table->pool->end()) return false;
        for (const Ref<GameObject>& e : it->second)
            if (const GameObject* go = e.get(); go && !go->activeSelf() && !go->isDestroyRequested()) return true;
        return false;
    }

    Coroutine place() {
        // The coordinator makes the pools in its own start, which may come after this one.
        co_await nextFrame();
        game::GameData* gd = game::GameData::Instance();
        const game::Mission* mission = gd ? gd->GetCurrentMission() : nullptr;
        GameObject* h = hero.get();
        if (!mission || !h || mission->EasyModeWeights.empty()) co_return;
        float total = 0.0f;
        for (const game::WeightedEnemy& e : mission->EasyModeWeights) total += std::max(0.0f, e.Weight);
        for (int i = 0; i < count; ++i) {
            float pick = Random::range(0.0f, total);
            game::EnemyIds id = mission->EasyModeWeights.front().EnemyId;
            for (const game::WeightedEnemy& e : mission->EasyModeWeights) {
                pick -= std::max(0.0f, e.Weight);
                if (pick <= 0.0f) {
                    id = e.EnemyId;
                    break;
                }
            }
            const float angle = Random::range(0.0f, 360.0f) * Mathf::Deg2Rad;
            const float distance = Random::range(minDistance, maxDistance);
            const Vector3 wanted = h->transform()->position() + Vector3(std::sin(angle), 0, std::cos(angle)) * distance;
            NavMeshHit hit;
            if (!NavMesh::samplePosition(wanted, hit, 4.0f, NavMesh::kAllAreas)) continue;
            // Only what the pools hold: the pack never makes a pool grow during play.
            if (!hasFree(id)) continue;
            GameObject* enemy = game::EnemyConfig::getFromPool(id);
            if (!enemy) continue;
            enemy->transform()->setPosition(hit.position);
            enemy->transform()->setRotation(Quaternion::euler(0, Random::range(0.0f, 360.0f), 0));
            if (auto* agent = enemy->getComponent<NavMeshAgent>(); agent && agent->isActiveAndEnabled()) agent->warp(hit.position);
            if (i == count - 1) enemy->addComponent<game::EliteEnemyHandler>();
        }
    }
};

} // namespace

namespace game_scene {

GameObject* buildStartingEnemies(game::LevelController* level, GameObject* hero) {
    GameObject* go = GameObject::create("StartingEnemies");
    go->addComponent<StartingEnemyPack>()->hero = hero;
    // The city's enemies size the mission's enemy pools, so the pack is taken from pools made
    // before play and never grows one.
    if (level) level->cityEnemySpawner = go->addComponent<game::CityEnemySpawner>();
    return go;
}

} // namespace game_scene
} // namespace hm::content
