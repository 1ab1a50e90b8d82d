/*
 * Times one engine step of a fixed crowd scene in which many enemies chase a single hero. The
 * scene's constructor does the untimed work in a set order: the city, its navigation mesh, the
 * hero, the enemies placed on that mesh, then warm-up frames. The benchmark keeps that one scene
 * alive and steps it on, so every timed frame continues from the state the last one left.
 */
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/AttackTarget.h"
#include "game/combat/HealthHandler.h"
#include "game/core/GameLayers.h"
#include "game/enemies/AIAttackHandler.h"
#include "game/enemies/AIController.h"
#include "game/enemies/AttackAIAction.h"
#include "game/enemies/ChaseAIAction.h"
#include "game/enemies/ListenAIAction.h"
#include "game/enemies/WanderingAIAction.h"
#include "game/mission/LevelController.h"
#include "game/mission/LevelInfo.h"

namespace {

using namespace hm;
using namespace hm::game;

constexpr int kEnemies = 150;
// As the enemy templates steer: a pack in the streets needs no finer avoidance.
constexpr ObstacleAvoidanceType kAvoidance = ObstacleAvoidanceType::MedQualityObstacleAvoidance;

// A 200 × 200 m city (a ground slab and 18 × 18 blocks with streets between them), a hero standing
// at a crossing in the middle and 150 enemies with the brain, its usual actions, an agent and an
// attack component, all chasing him: in range they strike, the others push through the streets.
struct Chase {
    // Each step advances the game by 0.02 s however long it really took, so a slow machine
    // simulates the same amount of play per frame as a fast one. As an initialiser, it has the
    // engine ready before the constructor body creates the first object.
    Engine engine{[] {
        Engine::Options o;
        o.fixedFrameTime = true;
        o.frameTime = 0.02f;
        return o;
    }()};
    GameObject* hero = nullptr;
    std::vector<GameObject*> enemies;

    Chase() {
        GameLayers::registerNames();
        // Two fixed seeds: this one for the engine's own generator, while the local rng below
        // draws block sizes and enemy places. An extra draw from rng, or a changed order, gives
        // another city and another crowd, and times no longer comparable with earlier ones.
        Random::initState(5);
        GameObject::create("LevelInfo")->addComponent<LevelInfo>();
        GameObject* lcObject = GameObject::create("LevelController");
        lcObject->setActive(false);
        auto* lc = lcObject->addComponent<LevelController>();
        // Set by hand because the controller's object stays inactive.
        lc->gameRunning = true;

        std::mt19937 rng(20240611u);
        std::uniform_real_distribution<float> footprint(5.0f, 8.5f), height(3.0f, 20.0f);
        GameObject* city = GameObject::create("NavMeshContainer");
        auto box = [&](Vector3 at, Vector3 size) {
            GameObject* go = GameObject::create("Block", city->transform());
            go->transform()->setPosition(at);
            go->addComponent<BoxCollider>()->setSize(size);
        };
        // The slab is 1 m thick and centred at -0.5, so its top, the ground, lies at y = 0.
        box({0, -0.5f, 0}, {200, 1, 200});
        // About 11.11 m. Block centres lie at half pitches (i = 8 gives -5.56, i = 9 gives 5.56),
        // so whole multiples of the pitch, the origin among them, are crossings. The widest block,
        // 8.5 m, still leaves a street of about 2.6 m.
        const float pitch = 200.0f / 18.0f;
        for (int i = 0; i < 18; ++i)
            for (int j = 0; j < 18; ++j) {
                const float h = height(rng);
                box({-100 + pitch * (static_cast<float>(i) + 0.5f), h * 0.5f, -100 + pitch * (static_cast<float>(j) + 0.5f)},
                    {footprint(rng), h, footprint(rng)});
            }
        // Built after the last block and before any character exists; the enemy placement below
        // samples this mesh.
        auto* surface = city->addComponent<NavMeshSurface>();
        surface->settings.voxelSize = 0.3f;
        surface->layerMask = ~LayerMask::getMask({"Player"});
        surface->buildNavMesh();

        hero = GameObject::create("Hero");
        // Kept inactive until its components are added and configured, as each enemy is below.
        hero->setActive(false);
        hero->setLayer(LayerMask::nameToLayer("Player"));
        auto* capsule = hero->addComponent<CapsuleCollider>();
        capsule->setCenter({0, 0.9f, 0});
        auto* body = hero->addComponent<Rigidbody>();
        body->setIsKinematic(true);
        auto* health = hero->addComponent<HealthHandler>();
        health->type = HealthType::TYPE_FRIENDLY;
        health->healthBase = 1e9f;
        hero->addComponent<AttackTarget>()->defaultPriority = 8;
        hero->setActive(true);
        lc->player = hero;

        // Enemies at street crossings within 30 m, told about the hero as a spawner tells them.
        std::uniform_int_distribution<int> cell(-3, 3);
        while (static_cast<int>(enemies.size()) < kEnemies) {
            Vector3 p(pitch * static_cast<float>(cell(rng)), 0, pitch * static_cast<float>(cell(rng)));
            p += Vector3(std::uniform_real_distribution<float>(-1.5f, 1.5f)(rng), 0,
                         std::uniform_real_distribution<float>(-1.5f, 1.5f)(rng));
            NavMeshHit hit;
            // The offset can put a point inside a block's corner, so it is moved to the mesh. With
            // no mesh within 2 m the point is dropped and drawn again, so the loop ends only at
            // the full count.
            if (!NavMesh::samplePosition(p, hit, 2.0f, NavMesh::kAllAreas)) continue;
            GameObject* go = GameObject::create("Enemy");
            go->setActive(false);
            go->setLayer(LayerMask::nameToLayer("Enemy"));
            go->transform()->setPosition(hit.position);
            auto* b = go->addComponent<BoxCollider>();
            b->setSize({0.8f, 1.9f, 0.8f});
            b->setCenter({0, 0.95f, 0});
            auto* agent = go->addComponent<NavMeshAgent>();
            // The 250 warm-up frames last 5 s of play, at most 15 m at this speed: enemies one
            // crossing away can arrive, while those two away (22.2 m) are still walking when
            // timing starts.
            agent->setSpeed(3.0f);
            agent->setRadius(0.4f);
            agent->setStoppingDistance(0.4f);
            agent->setObstacleAvoidanceType(kAvoidance);
            auto* h = go->addComponent<HealthHandler>();
            h->type = HealthType::TYPE_HOSTILE;
            h->healthBase = 1e9f;
            go->addComponent<AIController>();
            go->addComponent<AIAttackHandler>();
            go->addComponent<WanderingAIAction>();
            go->addComponent<ListenAIAction>();
            go->addComponent<ChaseAIAction>()->chaseMaxDistance = 100.0f;
            go->addComponent<AttackAIAction>();
            go->setActive(true);
            enemies.push_back(go);
        }
        engine.step();
        for (GameObject* e : enemies) {
            e->getComponent<WanderingAIAction>()->DetectEnemy(hero);
            e->getComponent<ChaseAIAction>()->SetTarget(hero);
        }
        // Into the chase: paths planned, the first ones arriving and striking.
        for (int i = 0; i < 250; ++i) engine.step();
    }
};

// One frame of 150 chasing enemies: brains, actions, agents and attack components (aim: below 0.8 ms).
void BM_150EnemiesChaseOneHero(benchmark::State& state) {
    // Built on the first call, outside the timed loop, and kept when the library calls this
    // function again with another iteration count.
    static Chase chase;
    for (auto _ : state) chase.engine.step();
    // A snapshot after the last timed frame, not an average.
    int attacking = 0;
    for (GameObject* e : chase.enemies)
        if (auto* a = e->getComponent<AIAttackHandler>(); a->IsAttacking() || a->IsRunAttacking()) ++attacking;
    state.counters["attacking"] = attacking;
}
BENCHMARK(BM_150EnemiesChaseOneHero)->Unit(benchmark::kMicrosecond);

}  // namespace
