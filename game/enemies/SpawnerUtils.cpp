/*
 * Places pooled enemies and answers the spawners' questions about where and which. The short
 * SpawnEnemy() forms all end in the five-argument one, which moves the body, settles its
 * far-despawn component, hooks the death callbacks, applies the mode and announces the enemy last.
 * GetCheckRadiusForEnemy() gives a clearance that fits CanSpawnAtGivenPosition() and
 * GetAvailableSpawns(), while PickLeastSpawnedId() chooses an id from counts the caller keeps. The
 * subscribers, the enemy count and the list of free points are static, so all callers share them.
 */
#include "game/enemies/SpawnerUtils.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/DebugDraw.h"
#include "game/combat/HealthHandler.h"
#include "game/core/EnemyConfig.h"
#include "game/core/GameData.h"
#include "game/enemies/ChaseAIAction.h"
#include "game/enemies/EliteEnemyHandler.h"
#include "game/enemies/SpawnedEnemyHandler.h"
#include "game/enemies/WanderingAIAction.h"
#include "game/mission/LevelController.h"

namespace hm::game {

// Both members are static and outlive a scene, so without this the old subscribers would be called
// for the new mission's enemies.
void SpawnerUtils::ResetForNewMission() {
    EnemySpawned.clear();
    EnemiesSpawnedCount = 0;
}

namespace {


// The live far-despawn component of this placement, if any (one removed earlier in the same
// frame still sits on the object until the frame ends).
SpawnedEnemyHandler* liveDespawner(GameObject& enemy) {
    for (SpawnedEnemyHandler* h : enemy.getComponents<SpawnedEnemyHandler>())
        if (!h->isDestroyRequested()) return h;
    return nullptr;
}

} // namespace

// Built on first use and then reused, so a reference kept from one probe shows the points of the
// next.
std::vector<Vector3>& SpawnerUtils::positions() {
    static std::vector<Vector3> list;
    return list;
}

int SpawnerUtils::spawnMask() {
    int mask = LayerMask::kAllLayers;
    // A name without a layer gives a negative index, which must be skipped because shifting by it
    // is undefined; a layer numbered 9 clears bit 9.
    for (const char* name : {"TerrainPlane", "Ignore Raycast", "ColliderPlayerOnly"})
        if (const int layer = LayerMask::nameToLayer(name); layer >= 0) mask &= ~(1 << layer);
    return mask;
}

GameObject* SpawnerUtils::SpawnEnemy(Vector3 spawnPosition) {
    return SpawnEnemy(spawnPosition, EnemyIds::ENEMY_ZOMBIE_PLAIN, EnemyMode::Normal, false, false);
}

GameObject* SpawnerUtils::SpawnEnemy(Vector3 spawnPosition, EnemyIds enemyId) {
    return SpawnEnemy(spawnPosition, enemyId, EnemyMode::Normal, false, false);
}

GameObject* SpawnerUtils::SpawnEnemy(Vector3 spawnPosition, EnemyMode enemyMode) {
    return SpawnEnemy(spawnPosition, EnemyIds::ENEMY_ZOMBIE_PLAIN, enemyMode, false, false);
}

GameObject* SpawnerUtils::SpawnEnemy(Vector3 spawnPosition, EnemyIds enemyId, EnemyMode enemyMode) {
    return SpawnEnemy(spawnPosition, enemyId, enemyMode, false, false);
}

GameObject* SpawnerUtils::SpawnEnemy(Vector3 spawnPosition, EnemyIds enemyId, EnemyMode enemyMode,
                                     bool shouldAttachSkull, bool killIfFarFromPlayer) {
    GameObject* enemy = EnemyConfig::getFromPool(enemyId);
    if (!enemy) return nullptr;

    // Counted only once a body is in hand, so an empty pool leaves both counters alone.
    ++EnemiesSpawnedCount;
    if (GameData* gd = GameData::Instance()) gd->IncreaseEnemySpawnCount();

    // The agent leaves the crowd while the body is moved, and joins again where it now stands.
    NavMeshAgent* agent = enemy->getComponent<NavMeshAgent>();
    // Remembered so that an agent that was off before the move is not switched on after it.
    const bool agentWasOn = agent && agent->enabled();
    if (agentWasOn) agent->setEnabled(false);
    Transform* t = enemy->transform();
    t->setPosition(spawnPosition);
    // The random turn about the vertical axis goes in front of the rotation the body already has,
    // so a tilt of its own is kept.
    t->setRotation(Quaternion::euler(0, Random::range(0.0f, 359.0f), 0) * t->rotation());
    if (agentWasOn) agent->setEnabled(true);

    // A pooled body can still carry this component from an earlier request, so each branch leaves
    // it either enabled for this placement or disabled; its onDisable() asks for its own removal.
    SpawnedEnemyHandler* despawner = liveDespawner(*enemy);
    if (killIfFarFromPlayer) {
        // Enemies without a wandering action (turrets, bosses, the special kinds) hold their
        // ground: they are never far from where the fight is, so they stay.
        if (!SpawnedEnemyHandler::canWatch(*enemy)) {
            if (despawner) despawner->setEnabled(false);
            despawner = nullptr;
        } else if (!despawner) {
            despawner = enemy->addComponent<SpawnedEnemyHandler>();
        } else {
            despawner->setEnabled(true);
        }
    } else if (despawner) {
        despawner->setEnabled(false);
        despawner = nullptr;
    }

    HealthHandler* health = enemy->getComponent<HealthHandler>();
    if (health) {
        // The callback runs after this call has returned, when either component may be gone, so it
        // holds Refs and tests them.
        Ref<HealthHandler> healthRef(health);
        Ref<SpawnedEnemyHandler> despawnerRef(despawner);
        health->addOnDeathCallback(HealthHandler::DeathCallback::boundTo(
            enemy, [enemyId, healthRef, despawnerRef](GameObject* dead) {
                const HealthHandler* h = healthRef.get();
                const int weapon = h ? static_cast<int>(h->getFatalHitWeaponId()) : -1;
                if (GameData* gd = GameData::Instance()) gd->recordKill(enemyId, dead, weapon);
                if (SpawnedEnemyHandler* d = despawnerRef.get()) d->setEnabled(false);
            }));
    }

    switch (enemyMode) {
    case EnemyMode::Chase: {
        LevelController* level = LevelController::Instance();
        GameObject* hero = level ? level->player.get() : nullptr;
        if (auto* wandering = enemy->getComponent<WanderingAIAction>()) wandering->DetectEnemy(hero);
        if (auto* chase = enemy->getComponent<ChaseAIAction>()) chase->SetTarget(hero);
        break;
    }
    case EnemyMode::Elite:
        // The body may already have the handler, and a second one would be stacked on it.
        if (!enemy->getComponent<EliteEnemyHandler>()) enemy->addComponent<EliteEnemyHandler>();
        break;
    case EnemyMode::Normal: break;
    }

    if (shouldAttachSkull) {
        GameObject* skull = Resources::load<GameObject>(kSkullPath);
        GameObject* marker = skull ? instantiate(skull, t) : nullptr;
        if (!skull) Debug::logError(std::string("SpawnerUtils: no skull marker template at ") + kSkullPath);
        if (marker && health) {
            Ref<GameObject> markerRef(marker);
            // Shared by death and switch-off, which can both happen to one enemy; the check keeps
            // the second from destroying the marker again.
            auto removeMarker = [markerRef] {
                if (GameObject* m = markerRef.get(); m && !m->isDestroyRequested()) destroy(m);
            };
            health->addOnDeathCallback(HealthHandler::DeathCallback::boundTo(enemy, [removeMarker](GameObject*) { removeMarker(); }));
            // A despawned enemy drops its death callbacks: the marker must not follow it into its
            // next placement.
            health->addOnDisableCallback(HealthHandler::SimpleCallback::boundTo(enemy, removeMarker));
        }
    }

    // Comes last, so that subscribers get an enemy with its place, mode and marker set, and add
    // their own death callbacks after the kill record.
    if (!EnemySpawned.empty()) EnemySpawned.invoke(enemy);
    return enemy;
}

const std::vector<Vector3>& SpawnerUtils::GetAvailableSpawns(Vector3 startVector, float radius, float enemyColliderRadius,
                                                             float angleStep) {
    std::vector<Vector3>& list = positions();
    list.clear();
    // Written as a negation so that NaN is refused too; with a step of 0 or less the loop would
    // never reach 360.
    if (!(angleStep > 0.0f)) {
        Debug::logError("SpawnerUtils.GetAvailableSpawns: the angle step must be above 0");
        return list;
    }
    for (float angle = 0.0f; angle < 360.0f; angle += angleStep) {
        const Vector3 direction = Quaternion::euler(0, angle, 0) * Vector3(0, 0, 1);
        const float r = Random::range(0.0f, 1.0f);
        // The sine takes r as radians: an r of 0.5 gives 0.479 and a scale of 0.986, so a radius
        // of 10 puts the point 9.86 away.
        const float scale = (std::sin(r) + 1.0f) / 1.5f;
        const Vector3 point = startVector + direction * radius * scale;
        const bool free = CanSpawnAtGivenPosition(point, enemyColliderRadius);
        if (free) list.push_back(point);
#ifndef NDEBUG
        DebugDraw::drawLine(point, point + Vector3(0, 3, 0), free ? Color::green() : Color::red(), 2.0f);
#endif
    }
    return list;
}

bool SpawnerUtils::CanSpawnAtGivenPosition(Vector3 position, float radius) {
    return !Physics::checkSphere(position, radius, spawnMask());
}

float SpawnerUtils::measure(EnemyIds enemyId) {
    // Only an enemy the mission pooled is measured, but from its template: taking a pooled body to
    // look at it would grow a pool whose bodies are all out, in the middle of a fight.
    EnemyConfig* table = EnemyConfig::hasInstance() ? EnemyConfig::getInstance() : nullptr;
    if (!table || !table->pool || !table->pool->count(static_cast<int>(enemyId))) return -1.0f;
    const EnemySpecs* row = EnemyConfig::getSpecs(enemyId);
    GameObject* tpl = row ? Resources::load<GameObject>(row->resourcePath) : nullptr;
    if (!tpl) return -1.0f;
    // The root is tried before the children. A template without any collider gets 1, a usable
    // clearance, while -1 tells the callers that nothing could be measured.
    const Collider* collider = tpl->getComponent<Collider>();
    if (!collider) collider = tpl->getComponentInChildren<Collider>(true);
    if (!collider) return 1.0f;
    const Bounds b = collider->bounds();
    return std::max({1.0f, b.extents.x, b.extents.z});
}

float SpawnerUtils::GetCheckRadiusForEnemy(EnemyIds enemyId) {
    const float r = measure(enemyId);
    return r < 0.0f ? 1.0f : r;
}

float SpawnerUtils::GetCheckRadiusForEnemySpecs(const std::vector<EnemyIds>& enemyIds) {
    float largest = 1.0f;
    // Starting from 1 makes the negative result of an unpooled id lose the comparison, and an
    // empty list gives 1.
    for (EnemyIds id : enemyIds) largest = std::max(largest, measure(id));
    return largest;
}

// With weights 3 and 1, a total of 4 and two of each placed, the targets are 0.75 and 0.25 and
// both shares are 0.5. The differences are -0.25 and 0.25, so the first id wins. The total is
// taken as given and is not checked against the weights.
int SpawnerUtils::PickLeastSpawnedId(const std::vector<int>& keys, const std::map<int, float>& weights,
                                     const std::map<int, int>& counts, int spawnedCount, float totalWeight,
                                     std::vector<int>& candidates) {
    candidates.clear();
    if (!(totalWeight > 0.0f) || !std::isfinite(totalWeight)) return -1;
    float best = 3.4028235e38f;
    for (int key : keys) {
        const auto w = weights.find(key);
        const float weight = w != weights.end() ? w->second : 0.0f;
        // A weight of 0 means the mission does not want that enemy from this spawner.
        if (!(weight > 0.0f)) continue;
        const auto c = counts.find(key);
        const int count = c != counts.end() ? c->second : 0;
        const float target = weight / totalWeight;
        // Before anything is placed every share is 0, so the largest weight has the lowest
        // difference and goes first.
        const float current = spawnedCount != 0 ? static_cast<float>(count) / static_cast<float>(spawnedCount) : 0.0f;
        const float d = current - target;
        // Any lower difference restarts the list. One less than 0.001 above the best joins it
        // without moving the best, so a chain of near ties cannot drift upwards.
        if (d < best) {
            candidates.clear();
            candidates.push_back(key);
            best = d;
        } else if (std::fabs(d - best) < 0.001f) {
            candidates.push_back(key);
        }
    }
    if (candidates.empty()) return -1;
    return candidates[static_cast<std::size_t>(Random::range(0, static_cast<int>(candidates.size())))];
}

} // namespace hm::game
