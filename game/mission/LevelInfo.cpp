/*
 * Holds one flat list of records and answers spatial questions by scanning it. Starting claims the
 * shared instance, empties the list and builds the raycast masks; each later scene load empties
 * the list and rebuilds the masks again. Registration looks up an object's components once and
 * stores them in its record, so the queries filter on activity, health and distance without
 * searching for components, except where the line-of-sight test fetches the collider. Records can
 * outlive an object's active phase, which is why the scans check the state of each record before
 * using it.
 */
#include "game/mission/LevelInfo.h"

#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/combat/AttackTarget.h"
#include "game/combat/HealthHandler.h"
#include "game/combat/StatusEffectHandler.h"
#include "game/core/GameData.h"
#include "game/core/PersistentInstance.h"
#include "game/enemies/AIAttackHandler.h"
#include "game/enemies/AIController.h"
#include "game/enemies/AIHandler.h"
#include "game/mission/LevelController.h"
#include "game/objectives/Objective.h"

namespace hm::game {

namespace {

// A function-local static is built on first use, so the reference is ready whichever code asks for
// it first.
Ref<LevelInfo>& instanceRef() {
    static Ref<LevelInfo> instance;
    return instance;
}

// Squared, so callers compare against a squared radius and need no square root.
float xzDistanceSq(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

float distanceSq(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude(); }

// Unsigned angle in degrees between the ground-plane parts of two directions.
float xzAngle(Vector3 from, Vector3 to) {
    return Vector3::angle(Vector3(from.x, 0.0f, from.z), Vector3(to.x, 0.0f, to.z));
}

bool isActive(const ObjectInfo& info) {
    const GameObject* go = info.obj.get();
    return go && go->activeInHierarchy();
}

// Objects without a health component count as alive.
bool isAlive(const ObjectInfo& info) {
    const HealthHandler* h = info.healthHandler.get();
    return !h || !h->isDead();
}

// Does not look at the active state, so callers that want only shown objects must test isActive as
// well.
bool isLiveHostile(const ObjectInfo& info) {
    const HealthHandler* h = info.healthHandler.get();
    return info.obj && h && h->type == HealthType::TYPE_HOSTILE && !h->isDead();
}

// Picks where a query writes: the caller's list, emptied first so old results cannot mix in, or
// the query's own local one.
std::vector<ObjectInfo>& prepare(std::vector<ObjectInfo>* list, std::vector<ObjectInfo>& local) {
    if (!list) return local;
    list->clear();
    return *list;
}

} // namespace

LevelInfo* LevelInfo::Instance() { return instanceRef().get(); }

bool LevelInfo::isInstance() const { return instanceRef().get() == this; }

void LevelInfo::start() {
    // A copy that fails the claim stops here, before touching its own list or masks.
    if (!claimPersistentInstance(instanceRef(), this)) return;
    _objs.clear();
    computeMasks();
}

void LevelInfo::computeMasks() {
    int excluded = 0;
    for (const char* name : {"Ignore Raycast", "InvisibleCollider", "ColliderPlayerOnly", "ColliderTerrainOnly"}) {
        const int layer = LayerMask::nameToLayer(name);
        // A negative index means the layer name is unknown, and shifting by it would be undefined.
        // With layers 2 and 8 found, for example, excluded becomes 4 | 256 = 260.
        if (layer >= 0) excluded |= 1 << layer;
    }
    _defaultMask = LayerMask::kAllLayers & ~excluded;
    const int player = LayerMask::nameToLayer("Player");
    _playerExcludedMask = player >= 0 ? (_defaultMask & ~(1 << player)) : _defaultMask;
}

void LevelInfo::onEnable() {
    // Zero stands for no subscription, so enabling twice does not subscribe twice.
    if (_sceneLoadedSubscription == 0)
        _sceneLoadedSubscription = SceneManager::sceneLoaded().add(this, &LevelInfo::onSceneLoaded);
}

void LevelInfo::onDisable() {
    if (_sceneLoadedSubscription != 0) SceneManager::sceneLoaded().removeById(_sceneLoadedSubscription);
    _sceneLoadedSubscription = 0;
}

void LevelInfo::onDestroy() {
    // Only the current instance clears the shared reference; a surplus copy being destroyed must
    // leave the real one in place.
    if (isInstance()) instanceRef() = nullptr;
}

void LevelInfo::onSceneLoaded(Scene /*scene*/, LoadSceneMode /*mode*/) {
    if (!isInstance()) return;
    // The objects of the new scene register in their first frame, after this.
    _objs.clear();
    // Layers named after the registry started (templates registered later) count from now on.
    computeMasks();
}

// ---- the list ----

float LevelInfo::colliderRadiusOf(const GameObject* obj) {
    // Only the X extent is used, so a long, narrow object is treated as a circle whose size
    // depends on how its bounds lie along the world axes.
    const Collider* c = obj ? obj->getComponent<Collider>() : nullptr;
    return c ? c->bounds().extents.x : 0.0f;
}

void LevelInfo::registerObject(GameObject* obj) {
    if (!obj) return;
    const int index = indexOfObject(obj);
    // The stored component references are not looked up again here, so a component added after the
    // first registration stays unknown to the queries. Without a collider the earlier radius is
    // kept.
    if (index >= 0) {
        if (obj->getComponent<Collider>()) _objs[static_cast<std::size_t>(index)].colliderRadius = colliderRadiusOf(obj);
        return;
    }
    ObjectInfo info;
    info.obj = obj;
    info.healthHandler = obj->getComponent<HealthHandler>();
    info.statusEffectHandler = obj->getComponent<StatusEffectHandler>();
    info.attackTarget = obj->getComponent<AttackTarget>();
    info.attackHandler = obj->getComponent<AIAttackHandler>();
    info.objectiveHandler = obj->getComponent<Objective>();
    info.aiHandler = obj->getComponent<AIHandler>();
    info.aiController = obj->getComponent<AIController>();
    info.colliderRadius = colliderRadiusOf(obj);
    _objs.push_back(std::move(info));
}

void LevelInfo::remove(GameObject* obj) {
    const int index = indexOfObject(obj);
    // Erasing shifts the later records down, which keeps registration order but makes indices
    // obtained earlier stale.
    if (index >= 0) _objs.erase(_objs.begin() + index);
}

int LevelInfo::indexOfObject(const GameObject* obj) const {
    // Without this check a null argument would match a record whose object reference reads as
    // null.
    if (!obj) return -1;
    for (std::size_t i = 0; i < _objs.size(); ++i)
        if (_objs[i].obj.get() == obj) return static_cast<int>(i);
    return -1;
}

void LevelInfo::cleanup() {
    // By index: deactivation runs disable callbacks, which may touch the list.
    for (std::size_t i = 0; i < _objs.size(); ++i)
        if (GameObject* go = _objs[i].obj.get()) go->setActive(false);
}

bool LevelInfo::isInCombat() const {
    GameData* data = GameData::Instance();
    // A live event session counts as combat throughout, even with no hero or enemies around.
    if (data && data->isLiveEventSession()) return true;
    LevelController* lc = LevelController::Instance();
    const GameObject* hero = lc ? lc->player.get() : nullptr;
    if (!hero) return false;
    const Vector3 heroPos = hero->transform()->position();
    for (const ObjectInfo& info : _objs) {
        if (!isActive(info)) continue;
        const AIAttackHandler* attack = info.attackHandler.get();
        const HealthHandler* health = info.healthHandler.get();
        if (!attack || !health || health->type != HealthType::TYPE_HOSTILE) continue;
        // Any target will do; it need not be the hero.
        if (!attack->GetTarget()) continue;
        // Strict comparison of squares: an enemy 11 units away gives 121 < 144 and counts, one at
        // exactly 12 does not.
        if (distanceSq(info.obj->transform()->position(), heroPos) < kInCombatDistance * kInCombatDistance) return true;
    }
    return false;
}

// ---- area queries (ground plane) ----

std::vector<ObjectInfo> LevelInfo::getObjectsInArea(Vector3 position, float radius, std::vector<ObjectInfo>* list) const {
    std::vector<ObjectInfo> local;
    auto& out = prepare(list, local);
    for (const ObjectInfo& info : _objs) {
        if (!isActive(info)) continue;
        // Adding the collider radius lets an object count as soon as its edge reaches into the
        // circle. With radius 5 and collider radius 1, an object 3 and 4 units off on x and z
        // gives 25 < 36 and is included, whatever its height.
        const float r = radius + info.colliderRadius;
        if (xzDistanceSq(position, info.obj->transform()->position()) < r * r) out.push_back(info);
    }
    // Both branches name existing vectors, so the result is copied. A caller that passes a list
    // can read that list and ignore the return value.
    return list ? *list : local;
}

std::vector<ObjectInfo> LevelInfo::getAliveObjectsInArea(Vector3 position, float radius,
                                                         std::vector<ObjectInfo>* list) const {
    std::vector<ObjectInfo> local;
    auto& out = prepare(list, local);
    for (const ObjectInfo& info : _objs) {
        if (!isActive(info) || !isAlive(info)) continue;
        const float r = radius + info.colliderRadius;
        if (xzDistanceSq(position, info.obj->transform()->position()) < r * r) out.push_back(info);
    }
    return list ? *list : local;
}

std::vector<ObjectInfo> LevelInfo::getAliveObjectsInArea(Vector3 position, float radius, HealthType healthType,
                                                         std::vector<ObjectInfo>* list) const {
    std::vector<ObjectInfo> local;
    auto& out = prepare(list, local);
    for (const ObjectInfo& info : _objs) {
        const HealthHandler* h = info.healthHandler.get();
        // A health component is required here, unlike in the overload without a type, since an
        // object without one has no type to compare.
        if (!isActive(info) || !h || h->type != healthType || h->isDead()) continue;
        const float r = radius + info.colliderRadius;
        if (xzDistanceSq(position, info.obj->transform()->position()) < r * r) out.push_back(info);
    }
    return list ? *list : local;
}

// ---- 3D queries ----

std::vector<ObjectInfo> LevelInfo::GetObjectsInConeWithHealthHandler(const Transform* start, float maxAngle,
                                                                     float maxDistance) const {
    std::vector<ObjectInfo> out;
    if (!start) return out;
    const Vector3 origin = start->position();
    const Vector3 forward = start->forward();
    for (const ObjectInfo& info : _objs) {
        if (!isActive(info) || !info.healthHandler) continue;
        const Vector3 p = info.obj->transform()->position();
        // The angle is measured to each side of forward, so 45 covers a wedge 90 degrees wide. It
        // tests the object's position only; the collider radius widens the distance, not the
        // angle.
        if (xzAngle(p - origin, forward) > maxAngle) continue;
        const float r = info.colliderRadius + maxDistance;
        if (distanceSq(p, origin) <= r * r) out.push_back(info);
    }
    return out;
}

GameObject* LevelInfo::findClosestPriorityAdjusted(Vector3 position, HealthType type) const {
    // These arguments switch off the range, angle and line-of-sight limits, leaving only type,
    // life and priority to decide.
    return findClosestPriorityAdjusted(position, false, type, std::numeric_limits<float>::max(), std::nullopt, 180.0f,
                                       false);
}

// Scans once, keeping the best candidate so far. Cheap tests run before the raycast, and the best
// values change only after a candidate has passed them all, so a blocked target never displaces a
// visible one.
GameObject* LevelInfo::findClosestPriorityAdjusted(Vector3 position, bool requireLoS, HealthType type, float maxRange,
                                                   std::optional<Vector3> forward, float maxAngle,
                                                   bool usePlayerExcludingMask) const {
    GameObject* best = nullptr;
    // Scores are often negative, so the start value must be the lowest float, not zero.
    float bestScore = std::numeric_limits<float>::lowest();
    float bestEdge = std::numeric_limits<float>::max();
    for (const ObjectInfo& info : _objs) {
        if (!isActive(info) || info.objectiveHandler) continue;
        const HealthHandler* h = info.healthHandler.get();
        if (!h || h->type != type || h->isDead()) continue;

        float priority = 0.0f;
        if (const AttackTarget* marker = info.attackTarget.get()) {
            // A negative priority takes the object out of targeting altogether.
            if (marker->defaultPriority < 0) continue;
            priority = static_cast<float>(marker->defaultPriority);
        }
        GameObject* go = info.obj.get();
        const Vector3 p = go->transform()->position();
        const float edge = Vector3::distance(position, p) - info.colliderRadius;
        // One point of priority is worth one unit of distance: priority 5 at edge 8 scores -3 and
        // beats priority 0 at edge 4, which scores -4. Inside the collider radius the edge is
        // negative and raises the score.
        const float score = priority - edge;
        if (score < bestScore) continue;

        if (!(edge < maxRange)) continue;
        // At 180 degrees or more no direction can fail, so the test is skipped.
        if (forward && maxAngle < 180.0f && xzAngle(p - position, *forward) > maxAngle) continue;

        // The score is at least equal to the best by now. An equal one wins only with a nearer
        // edge: priority 0 at edge 3 replaces priority 2 at edge 5, both scoring -3.
        if (!(edge < bestEdge || score > bestScore)) continue;

        if (requireLoS) {
            const Collider* c = go->getComponent<Collider>();
            const Vector3 aim = c ? c->bounds().center : p;
            const Vector3 dir = aim - position;
            RaycastHit hit;
            const int mask = usePlayerExcludingMask ? _playerExcludedMask : _defaultMask;
            // A zero direction cannot be normalized, so a target centred exactly on the position
            // is skipped.
            if (dir.sqrMagnitude() <= 0.0f) continue;
            if (!Physics::raycast(position, dir.normalized(), hit, maxRange, mask)) continue;
            // The ray must hit the candidate itself; hitting another object, or nothing at all,
            // rejects it.
            if (hit.gameObject() != go) continue;
        }

        best = go;
        bestScore = score;
        bestEdge = edge;
    }
    return best;
}

int LevelInfo::GetEnemiesCountInRange(Vector3 origin, float range) const {
    int count = 0;
    for (const ObjectInfo& info : _objs)
        if (isLiveHostile(info) && distanceSq(info.obj->transform()->position(), origin) <= range * range) ++count;
    return count;
}

void LevelInfo::KillAllEnemiesInRangeByObjectiveExplosion(Vector3 origin, float range) {
    LevelController* lc = LevelController::Instance();
    GameObject* hero = lc ? lc->player.get() : nullptr;
    // By index: the hits run death handling; killed objects are deactivated, not removed.
    for (std::size_t i = 0; i < _objs.size(); ++i) {
        if (!isLiveHostile(_objs[i])) continue;
        const Vector3 p = _objs[i].obj->transform()->position();
        if (distanceSq(p, origin) > range * range) continue;
        // A copy of the reference, because a hit that changes the list could move or erase the
        // record it came from.
        Ref<HealthHandler> health = _objs[i].healthHandler;
        // Pushes away from the origin with a random strength of 3 to 6, plus a fixed lift of 2.
        const Vector3 force = (p - origin).normalized() * Random::range(3.0f, 6.0f) + Vector3::up() * 2.0f;
        // The damage equals the health left at this moment, so it scales to each enemy.
        health->getHit(force, health->getHealth(), DamageType::TYPE_DEFAULT, hero, false, "GRENADE", WeaponIds::NOT_SET);
    }
}

} // namespace hm::game
