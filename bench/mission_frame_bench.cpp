// One frame of a crowded mission, headless: the game's own tables, pools, enemy kinds, hero gun and
// heads-up display in a 200 × 200 m street grid, 150 live enemies chasing the hero and 300 of his
// projectiles in flight among them. The hero moves on to another crossing every two seconds, as a
// player keeps moving, so the frames measured stay alike however many run: left standing, he has
// the whole crowd around him within a minute and every shot ends where it starts (nearly 300 shots
// made and ended per frame, and frames two to three times dearer than the first ones).
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <vector>

#include "content/scenes/GameSceneParts.h"
#include "content/scenes/SceneUi.h"
#include "content/templates/Templates.h"
#include "engine/app/Screen.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/combat/AttackTarget.h"
#include "game/combat/BulletHandler.h"
#include "game/combat/HealthHandler.h"
#include "game/core/EnemyConfig.h"
#include "game/core/GameLayers.h"
#include "game/core/PoolConfig.h"
#include "game/core/WeaponConfig.h"
#include "game/enemies/EnemyMode.h"
#include "game/enemies/SpawnerUtils.h"
#include "game/mission/LevelController.h"
#include "game/mission/LevelInfo.h"
#include "game/objectives/MissionController.h"

namespace {

using namespace hm;
using namespace hm::game;

constexpr int kEnemies = 150;
constexpr int kProjectiles = 300;
// Health the projectiles do not wear down within a run (about 40 a second each): 150 stay live.
constexpr int kEnemyHealth = 100000;

struct Mission {
    Engine engine{[] {
        Engine::Options o;
        o.fixedFrameTime = true;
        o.frameTime = 0.02f;
        return o;
    }()};
    std::mt19937 rng{20240611u};
    GameObject* hero = nullptr;
    Transform* cameraTransform = nullptr;
    std::vector<GameObject*> enemies;
    int frames = 0;
    long shotsFired = 0;
    std::chrono::steady_clock::time_point renderStart;
    double renderNs = 0;
    // Crossings of the street grid the hero goes round, 44 m apart, and how long he stays at each.
    static constexpr int kFramesPerStand = 100;
    const std::vector<Vector3> stands{{-200.0f / 9.0f, 0, -200.0f / 9.0f}, {200.0f / 9.0f, 0, -200.0f / 9.0f},
                                      {200.0f / 9.0f, 0, 200.0f / 9.0f}, {-200.0f / 9.0f, 0, 200.0f / 9.0f}};

    Mission() {
        Screen::setSize(1280, 720);
        GameLayers::registerNames();
        GameLayers::applyCollisionRules();
        Random::initState(5);
        content::registerTemplates();
        content::createConfigTables();
        content::createSoundService();
        GameObject::create("LevelInfo")->addComponent<LevelInfo>();
        // The mission's objectives stay out; the controller is there for those who ask for it.
        GameObject* missions = GameObject::create("MissionController");
        missions->setActive(false);
        missions->addComponent<MissionController>();

        buildCity();

        GameObject* cameraGo = GameObject::create("GameCamera");
        cameraGo->setTag("MainCamera");
        auto* camera = cameraGo->addComponent<Camera>();
        cameraGo->addComponent<AudioListener>();
        cameraGo->transform()->setPosition(kCameraOffset);
        cameraGo->transform()->lookAt({0, 0, 0});
        cameraTransform = cameraGo->transform();
        GameObject* uiCameraGo = GameObject::create("UICamera");
        auto* uiCamera = uiCameraGo->addComponent<Camera>();
        uiCamera->clearFlags = CameraClearFlags::Nothing;
        uiCamera->cullingMask = 0;

        hero = makeHero();

        // The coordinator stays switched off (no run, profile or objectives to start); what its
        // start does for a mission's actors is done here: pools, the bar template, running state.
        GameObject* lcObject = GameObject::create("LevelController");
        lcObject->setActive(false);
        auto* level = lcObject->addComponent<LevelController>();
        level->player = hero;
        level->mainCamera = camera;
        level->uiCamera = uiCamera;
        Transform* canvas = content::ui::canvas("GameCanvas", 0);
        Transform* worldBars = content::ui::stretch("WorldBars", canvas);
        content::game_scene::buildMissionHud(level, canvas, hero, worldBars);
        EnemyConfig::initialize(nullptr);
        PoolConfig::initializeEnemiesExplosions();
        if (EnemyConfig::hasInstance()) EnemyConfig::createPools();
        if (WeaponConfig::hasInstance()) WeaponConfig::createPools();
        if (PoolConfig::hasInstance()) PoolConfig::createPools();
        level->gameRunning = true;
        engine.step();

        // Walkers and runners at street crossings within 30 m, spawned as the mission's spawners
        // do, already chasing the hero.
        const float pitch = 200.0f / 18.0f;
        std::uniform_int_distribution<int> cell(-3, 3);
        std::uniform_real_distribution<float> jitter(-1.5f, 1.5f);
        while (static_cast<int>(enemies.size()) < kEnemies) {
            Vector3 p(pitch * static_cast<float>(cell(rng)) + jitter(rng), 0, pitch * static_cast<float>(cell(rng)) + jitter(rng));
            NavMeshHit hit;
            if (!NavMesh::samplePosition(p, hit, 2.0f, NavMesh::kAllAreas)) continue;
            const EnemyIds kind = enemies.size() % 4 == 3 ? EnemyIds::ENEMY_ZOMBIE_RUNNER : EnemyIds::ENEMY_ZOMBIE_PLAIN;
            GameObject* enemy = SpawnerUtils::SpawnEnemy(hit.position, kind, EnemyMode::Chase, false, false);
            if (!enemy) break;
            enemies.push_back(enemy);
        }
        // Their health is set up when they start.
        engine.step();
        for (GameObject* enemy : enemies)
            if (auto* health = enemy->getComponent<HealthHandler>()) health->setMaxHealth(kEnemyHealth);
        for (int i = 0; i < kProjectiles; ++i) fireOne();
        // Into the fight: paths planned, the first enemies striking, projectiles over their whole flight.
        for (int i = 0; i < 250; ++i) step();
        // The render pass (trails, culling, draw lists) timed on its own, around the renderer's hook.
        engine.addPhaseHook(FramePhase::Render, [this] { renderStart = std::chrono::steady_clock::now(); }, -1000);
        engine.addPhaseHook(
            FramePhase::Render,
            [this] { renderNs += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - renderStart).count(); },
            1000);
    }

    void buildCity() {
        std::uniform_real_distribution<float> footprint(5.0f, 8.5f), height(3.0f, 20.0f);
        GameObject* city = GameObject::create("NavMeshContainer");
        auto box = [&](Vector3 at, Vector3 size) {
            GameObject* go = GameObject::create("Block", city->transform());
            go->transform()->setPosition(at);
            go->addComponent<BoxCollider>()->setSize(size);
        };
        box({0, -0.5f, 0}, {200, 1, 200});
        const float pitch = 200.0f / 18.0f;
        for (int i = 0; i < 18; ++i)
            for (int j = 0; j < 18; ++j) {
                const float h = height(rng);
                box({-100 + pitch * (static_cast<float>(i) + 0.5f), h * 0.5f, -100 + pitch * (static_cast<float>(j) + 0.5f)},
                    {footprint(rng), h, footprint(rng)});
            }
        auto* surface = city->addComponent<NavMeshSurface>();
        surface->settings.voxelSize = 0.3f;
        surface->layerMask = ~LayerMask::getMask({"Player"});
        surface->buildNavMesh();
    }

    GameObject* makeHero() {
        GameObject* go = GameObject::create("Hero");
        go->setActive(false);
        go->setTag("Player");
        go->setLayer(LayerMask::nameToLayer("Player"));
        auto* capsule = go->addComponent<CapsuleCollider>();
        capsule->setRadius(0.4f);
        capsule->setHeight(1.8f);
        capsule->setCenter({0, 0.9f, 0});
        auto* body = go->addComponent<Rigidbody>();
        body->setIsKinematic(true);
        body->setUseGravity(false);
        auto* health = go->addComponent<HealthHandler>();
        health->type = HealthType::TYPE_FRIENDLY;
        health->healthBase = 1e9f;
        go->addComponent<AttackTarget>()->defaultPriority = 8;
        go->setActive(true);
        return go;
    }

    // A shot of the hero's rifle from around him at one of the enemies.
    void fireOne() {
        GameObject* go = WeaponConfig::getFromPool(WeaponIds::ASSAULT_RIFLE);
        if (!go || enemies.empty()) return;
        std::uniform_real_distribution<float> around(-2.0f, 2.0f);
        const Vector3 from = hero->transform()->position() + Vector3(around(rng), 1.0f, around(rng));
        go->transform()->setPosition(from);
        auto* bullet = go->getComponent<BulletHandler>();
        if (!bullet) return;
        bullet->init(40.0f, 20.0f, 10.0f, DamageType::TYPE_DEFAULT, hero, 0, WeaponIds::ASSAULT_RIFLE, true);
        bullet->MaxRange(30.0f);
        GameObject* target = enemies[std::uniform_int_distribution<std::size_t>(0, enemies.size() - 1)(rng)];
        bullet->setTarget(target->transform()->position() + Vector3(0, 1, 0));
    }

    int liveProjectiles() const {
        int n = 0;
        for (const auto& e : WeaponConfig::getInstance()->pool->at(static_cast<int>(WeaponIds::ASSAULT_RIFLE)))
            if (GameObject* go = e.get(); go && go->activeSelf()) ++n;
        return n;
    }

    int liveEnemies() const {
        int n = 0;
        for (GameObject* e : enemies) n += e->activeInHierarchy() ? 1 : 0;
        return n;
    }

    // The camera keeps its place behind the hero, as the game's does.
    static constexpr Vector3 kCameraOffset{-10, 14, -10};

    void moveHero() {
        const Vector3 to = stands[static_cast<std::size_t>(frames / kFramesPerStand) % stands.size()];
        NavMeshHit hit;
        const Vector3 at = NavMesh::samplePosition(to, hit, 3.0f, NavMesh::kAllAreas) ? hit.position : to;
        hero->transform()->setPosition(at);
        cameraTransform->setPosition(at + kCameraOffset);
    }

    void step() {
        if (frames % kFramesPerStand == 0) moveHero();
        ++frames;
        engine.step();
        for (int n = liveProjectiles(); n < kProjectiles; ++n) {
            fireOne();
            ++shotsFired;
        }
    }
};

// One whole frame (aim: below 1.5 ms on one core): brains, agents, animators, projectiles,
// contacts and hits, damage numbers, the bars following their enemies and the UI pass.
void BM_MissionFrame150Enemies300Projectiles(benchmark::State& state) {
    static Mission mission;
    const long firedBefore = mission.shotsFired;
    mission.renderNs = 0;
    for (auto _ : state) mission.step();
    // Shots that ended in a frame (each is replaced by a new one), and the render pass's share.
    state.counters["shots_per_frame"] =
        static_cast<double>(mission.shotsFired - firedBefore) / static_cast<double>(state.iterations());
    state.counters["render_us"] = mission.renderNs / 1000.0 / static_cast<double>(state.iterations());
    state.counters["enemies"] = mission.liveEnemies();
    state.counters["projectiles"] = mission.liveProjectiles();
}
// A fixed run of frames (eight seconds of play, the hero at each of his four crossings in turn), so
// two builds or two machines time the same frames.
BENCHMARK(BM_MissionFrame150Enemies300Projectiles)->Unit(benchmark::kMicrosecond)->Iterations(400);

}  // namespace
