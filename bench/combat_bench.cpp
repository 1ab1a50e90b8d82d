/*
 * Measures whole engine frames of a dense fight, using the game's own bullet, health and weapon
 * pool classes. Battle's constructor registers a bullet template, points a weapon row at it,
 * creates the pools, places the targets and runs the fight until it is steady. Each step then
 * advances the engine by one frame and refires whatever projectiles ended in it. That order keeps
 * the load near constant, so timings from different iterations can be compared.
 */
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/combat/BulletHandler.h"
#include "game/combat/HealthHandler.h"
#include "game/combat/LinearMovementHandler.h"
#include "game/core/GameLayers.h"
#include "game/core/WeaponConfig.h"
#include "game/mission/LevelController.h"

namespace {

using namespace hm;
using namespace hm::game;

// Each step advances a fixed 0.02 s, whatever the real time taken, so the amount of simulated work
// does not depend on the machine's speed.
Engine::Options fixedFrames() {
    Engine::Options o;
    o.fixedFrameTime = true;
    o.frameTime = 0.02f;
    return o;
}

constexpr int kTargets = 150;
constexpr int kProjectiles = 300;

// 150 enemies (0.8 m boxes with health that never runs out) in a 60 × 60 m square and 300 hero
// projectiles at 40 units/s in flight among them; every projectile that ends (on a hit or at its
// range) is fired again from the pool at once, so 300 stay live.
struct Battle {
    // Declared first so that it is constructed before any other member and before the constructor
    // body creates objects, and is destroyed last.
    Engine engine{fixedFrames()};
    // A fixed seed gives the same target layout and the same sequence of shots on each run with
    // the same standard library.
    std::mt19937 rng{7u};
    std::vector<GameObject*> targets;
    int hits = 0;

    Battle() {
        // The path must equal the weapon row's resourcePath below, and the registration comes
        // before createPools.
        Resources::registerTemplate("Bench/Combat/Bullet", [] {
            GameObject* root = GameObject::create("Bullet");
            root->setTag("Bullet");
            auto* c = root->addComponent<SphereCollider>();
            c->setRadius(0.12f);
            c->setIsTrigger(true);
            auto* body = root->addComponent<Rigidbody>();
            body->setIsKinematic(true);
            body->setUseGravity(false);
            // At 40 units/s a bullet moves 0.8 units per 0.02 s frame, as much as a target is
            // wide. Checking only end positions could miss a target clipped near its edge.
            body->setCollisionDetectionMode(CollisionDetectionMode::Continuous);
            auto* bullet = root->addComponent<BulletHandler>();
            bullet->type = HealthType::TYPE_FRIENDLY;
            bullet->removeOnHit = true;
            // Longer than any flight: the range of 20 units is covered in 0.5 s, so range or a hit
            // ends a bullet first.
            bullet->maxLife = 3.0f;
            bullet->hitSound = SoundIds::SOUND_NONE;
            bullet->effectAfterBulletOnGround = PoolIds::POOLED_UNNASSIGNED;
            root->addComponent<LinearMovementHandler>();
            root->setLayer(LayerMask::kIgnoreRaycast);
            return root;
        });
        GameLayers::applyCollisionRules();
        GameObject* lcObject = GameObject::create("LevelController");
        lcObject->setActive(false);
        lcObject->addComponent<LevelController>()->gameRunning = true;

        WeaponSpecs row;
        row.id = WeaponIds::ASSAULT_RIFLE;
        row.SetName();
        row.resourcePath = "Bench/Combat/Bullet";
        // 20 more than the 300 kept in flight, as slack for refiring. The initial size equals the
        // full size, so the pool does not start small and grow while being timed.
        row.poolSize = kProjectiles + 20;
        row.initialPoolSize = row.poolSize;
        auto* table = GameObject::create("WeaponConfig")->addComponent<WeaponConfig>();
        // The table needs its row before createPools is called.
        table->specs = {row};
        WeaponConfig::createPools();

        std::uniform_real_distribution<float> spot(-30.0f, 30.0f);
        for (int i = 0; i < kTargets; ++i) {
            GameObject* go = GameObject::create("Enemy");
            // Kept inactive until its position, collider and health are set, so the object becomes
            // active fully configured.
            go->setActive(false);
            go->transform()->setPosition({spot(rng), 0, spot(rng)});
            auto* box = go->addComponent<BoxCollider>();
            box->setSize({0.8f, 2, 0.8f});
            box->setCenter({0, 1, 0});
            auto* health = go->addComponent<HealthHandler>();
            health->type = HealthType::TYPE_HOSTILE;
            health->healthBase = 1e9f;
            go->setActive(true);
            targets.push_back(go);
        }
        engine.step();
        // All 300 are fired in the same frame and would end in clusters. The hundred steps that
        // follow cover 2 s, about four full flights of 0.5 s, with hits breaking up the rhythm.
        for (int i = 0; i < kProjectiles; ++i) fireOne();
        // Into a steady state: projectiles spread over their whole flight.
        for (int i = 0; i < 100; ++i) step();
    }

    void fireOne() {
        GameObject* go = WeaponConfig::getFromPool(WeaponIds::ASSAULT_RIFLE);
        // An empty pool skips the shot; the next step counts again and makes up the shortfall.
        if (!go) return;
        std::uniform_real_distribution<float> spot(-30.0f, 30.0f);
        // Height 1 is the middle of the 2 m tall boxes, and the aim point below uses the same
        // height, so bullets fly level.
        go->transform()->setPosition({spot(rng), 1.0f, spot(rng)});
        auto* bh = go->getComponent<BulletHandler>();
        bh->init(40.0f, 20.0f, 10.0f, DamageType::TYPE_DEFAULT, nullptr, 0, WeaponIds::ASSAULT_RIFLE, true);
        bh->MaxRange(20.0f);
        GameObject* target = targets[std::uniform_int_distribution<int>(0, kTargets - 1)(rng)];
        bh->setTarget(target->transform()->position() + Vector3(0, 1, 0));
    }

    // Counts the active objects in the rifle's pool, so bullets waiting for reuse are left out.
    int live() {
        int n = 0;
        for (const auto& e : WeaponConfig::getInstance()->pool->at(static_cast<int>(WeaponIds::ASSAULT_RIFLE)))
            if (GameObject* go = e.get(); go && go->activeSelf()) ++n;
        return n;
    }

    void step() {
        engine.step();
        // The live count is taken once after the frame: with 290 left, ten shots are fired. A
        // failed shot still advances n, so the loop ends even when the pool is empty.
        for (int n = live(); n < kProjectiles; ++n) fireOne();
    }
};

// One frame of the fight: movement, swept contacts, hits and pooling (aim: below 0.3 ms).
void BM_300ProjectilesAgainst150Targets(benchmark::State& state) {
    // The benchmark library may call this function several times while choosing an iteration
    // count. Being static, the battle is set up once, outside the timed loop, and later calls
    // continue the same fight.
    static Battle battle;
    for (auto _ : state) battle.step();
    // Reported next to the time as a check on the load: a value under 300 means the frames carried
    // fewer projectiles than the name says.
    state.counters["live"] = battle.live();
}
BENCHMARK(BM_300ProjectilesAgainst150Targets)->Unit(benchmark::kMicrosecond);

}  // namespace
