/*
 * Creates, tracks and removes copies of the hero that fight as ghosts. spawnGhost() starts
 * arrival(), which waits, finds a spot, shows the warp and calls makeGhost(); the result goes into
 * spawnedGhosts, the list behind the tag-based calls. withdrawGhost() takes the opposite path and
 * leaves the removal to removeLater(). Both coroutines are static and hold the controller through
 * a Ref, which they read again after a wait because it may be gone by then. The random picks share
 * one rule: rows above the ghost's level are skipped and the rest are drawn by weight.
 */
#include "game/enemies/GhostController.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/HealthHandler.h"
#include "game/combat/PlayerShootingHandler.h"
#include "game/core/Utils.h"
#include "game/core/WeaponConfig.h"
#include "game/mission/GhostMovementHandler.h"
#include "game/mission/LevelController.h"
#include "game/mission/PlayerController.h"
#include "game/mission/TapToMove.h"

namespace hm::game {

namespace {
Ref<GhostController> g_instance;

// The first row whose running total reaches the draw; rows above the level are left out.
template <class Row>
const Row* weightedPick(const std::vector<Row>& rows, int level) {
    std::vector<const Row*> eligible;
    std::vector<float> totals;
    float total = 0.0f;
    for (const Row& row : rows)
        if (row.levelRequired <= level) {
            total += row.weight;
            eligible.push_back(&row);
            totals.push_back(total);
        }
    if (eligible.empty()) return nullptr;
    // With weights 1, 3 and 6 the totals are 1, 4 and 10, so a draw of 3.5 picks the second row.
    const float r = Utils::random(total);
    for (std::size_t i = 0; i < eligible.size(); ++i)
        if (totals[i] >= r) return eligible[i];
    // Catches a draw that rounding has put above the last total.
    return eligible.back();
}

GhostMovementHandler* driverOf(const GameObject* ghost) {
    return ghost ? const_cast<GameObject*>(ghost)->getComponent<GhostMovementHandler>() : nullptr;
}
} // namespace

GhostController* GhostController::Instance() {
    if (!g_instance) g_instance = findObjectOfType<GhostController>(true);
    return g_instance.get();
}

void GhostController::onEnable() {
    if (!_player)
        if (LevelController* level = LevelController::Instance()) _player = level->player;
}

void GhostController::onDestroy() {
    // Only the registered controller clears the pointer, so destroying a second one leaves the
    // first in place.
    if (g_instance.get() == this) g_instance = nullptr;
}

std::vector<GameObject*> GhostController::getSpawnedGhosts() const {
    std::vector<GameObject*> out;
    // Entries whose ghost was destroyed elsewhere read as null and are left out. The result holds
    // plain pointers, so don't keep it across a wait.
    for (const Ref<GameObject>& g : spawnedGhosts)
        if (g) out.push_back(g.get());
    return out;
}

std::vector<GameObject*> GhostController::getSpawnedGhosts(const std::string& ghostTag) const {
    std::vector<GameObject*> out;
    for (GameObject* g : getSpawnedGhosts())
        if (const GhostMovementHandler* driver = driverOf(g); driver && driver->ghostTag == ghostTag) out.push_back(g);
    return out;
}

WeaponIds GhostController::pickRandomWeapon(int ghostLevel) const {
    const GhostWeaponConfig* row = weightedPick(weapons, ghostLevel);
    // An empty table, or one with no row for this level, falls back to the assault rifle.
    return row ? row->weaponId : WeaponIds::ASSAULT_RIFLE;
}

int GhostController::pickRandomArmorTier(int ghostLevel) const {
    const GhostArmorTierConfig* row = weightedPick(armorTiers, ghostLevel);
    return row ? row->tier : 0;
}

// Draws without putting back, so one row is picked at most once. The result is shorter than asked
// when too few rows fit the level, and empty for a count of zero or less.
std::vector<EquipmentIds> GhostController::pickRandomSkills(int ghostLevel, int numberOfSkillsToPick) const {
    struct Entry {
        EquipmentIds id;
        float weight;
        float total;
    };
    std::vector<Entry> remaining;
    float total = 0.0f;
    for (const GhostSkillConfig& row : skills)
        if (row.levelRequired <= ghostLevel) {
            total += row.weight;
            remaining.push_back({row.skillId, row.weight, total});
        }
    std::vector<EquipmentIds> picked;
    while (static_cast<int>(picked.size()) < numberOfSkillsToPick && !remaining.empty()) {
        // Only rows without weight are left: they come in table order (no draw could pick them
        // by chance, and drawing on would never end).
        bool anyWeight = false;
        for (const Entry& e : remaining) anyWeight = anyWeight || e.weight > 0.0f;
        if (!anyWeight && total > 0.0f) {
            picked.push_back(remaining.front().id);
            remaining.erase(remaining.begin());
            continue;
        }
        // total keeps its first value while the rows' own totals shrink. With weights 2, 3 and 5
        // the totals are 2, 5 and 10; a draw of 4 removes the second row and lowers the third's
        // total to 7. A later 6 then picks the third, and an 8 picks nothing. The remaining rows
        // keep their relative chances.
        const float r = Utils::random(total);
        for (std::size_t i = 0; i < remaining.size(); ++i) {
            if (remaining[i].total < r) continue;
            const float w = remaining[i].weight;
            picked.push_back(remaining[i].id);
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
            // Rows behind the removed one move down by its weight, which closes the gap it left in
            // the running totals.
            for (std::size_t j = i; j < remaining.size(); ++j) remaining[j].total -= w;
            break;
        }
        // A draw above every remaining total picks nothing: the loop draws again.
    }
    return picked;
}

std::vector<Vector3> GhostController::getSpawns(Vector3 origin, float distance, float spawnedObjectRadius) const {
    std::vector<Vector3> out;
    const int terrain = LayerMask::nameToLayer("TerrainPlane");
    // Without that layer no hit could count as terrain.
    if (terrain < 0) return out;
    for (int i = 0; i < 24; ++i) {
        // 24 steps of 15 degrees make a full circle around the origin.
        const Vector3 dir = Quaternion::angleAxis(15.0f * static_cast<float>(i), Vector3::up()) * Vector3::forward();
        const Vector3 from = origin + dir * distance + Vector3(0, 20, 0);
        RaycastHit hit;
        if (!Physics::sphereCast(from, spawnedObjectRadius, Vector3::down(), hit, Mathf::Infinity)) continue;
        // Only what the sphere meets first counts, so a spot is dropped when something on another
        // layer covers the ground there.
        if (const GameObject* go = hit.gameObject(); go && go->layer() == terrain) out.push_back(hit.point);
    }
    return out;
}

void GhostController::spawnGhost(const std::string& ghostTag, Vector3 spawnOrigin, float spawnRadius, float spawnDelay,
                                 const std::string& ghostName, int ghostLevel) {
    // Tried again here because the level or its player may not have existed yet in onEnable().
    // Without a hero to copy, the request is dropped.
    if (!_player)
        if (LevelController* level = LevelController::Instance()) _player = level->player;
    if (!_player) return;
    startCoroutine(arrival(Ref<GhostController>(this), ghostTag, spawnOrigin, spawnRadius, spawnDelay, ghostName,
                           ghostLevel));
}

void GhostController::spawnGhost(const std::string& ghostTag) {
    if (!_player)
        if (LevelController* level = LevelController::Instance()) _player = level->player;
    if (GameObject* hero = _player.get()) spawnGhost(ghostTag, hero->transform()->position(), 7.0f, 0.0f, "", 1);
}

// The strings are taken by value because the coroutine outlives the call that started it;
// references could dangle after the first wait.
Coroutine GhostController::arrival(Ref<GhostController> self, std::string ghostTag, Vector3 spawnOrigin,
                                   float spawnRadius, float spawnDelay, std::string ghostName, int ghostLevel) {
    co_await waitForSeconds(spawnDelay);
    GhostController* c = self.get();
    if (!c) co_return;
    std::vector<Vector3> spots = c->getSpawns(spawnOrigin, spawnRadius, 1.0f);
    // Ground the search cannot see (no terrain there) gives up after a while instead of waiting for
    // good.
    for (int tries = 1; spots.empty() && spawnRadius > 0.0f; ++tries) {
        // The search above counts as the first try, so 60 searches with 59 waits of 0.05 seconds
        // take about 3 seconds before giving up.
        if (tries >= kMaxSpotSearches) {
            Debug::logWarning("GhostController: no terrain to warp ghost \"" + ghostName + "\" in around the spawn point");
            co_return;
        }
        co_await waitForSeconds(0.05f);
        c = self.get();
        if (!c) co_return;
        spots = c->getSpawns(spawnOrigin, spawnRadius, 1.0f);
    }
    // spots can be empty here only for a radius of zero or less, where the origin itself is used
    // without any retry.
    const Vector3 spot = spots.empty() ? spawnOrigin : spots[static_cast<std::size_t>(Random::range(0, static_cast<int>(spots.size())))];
    c->showWarp(spot);
    co_await waitForSeconds(1.0f);
    if (GhostController* later = self.get()) later->makeGhost(ghostTag, spot, ghostName, ghostLevel);
}

void GhostController::showWarp(Vector3 at) {
    if (GameObject* tpl = warpEffect.get())
        if (GameObject* copy = instantiate(tpl, at, Quaternion::identity())) {
            copy->setActive(true);
            destroy(copy, 3.0f);
        }
}

GameObject* GhostController::makeGhost(const std::string& ghostTag, Vector3 spot, const std::string& ghostName,
                                       int ghostLevel) {
    GameObject* hero = _player.get();
    // The hero may have been destroyed during the waits in arrival().
    if (!hero) return nullptr;
    const WeaponIds weapon = pickRandomWeapon(ghostLevel);
    if (const WeaponSpecs* row = WeaponConfig::hasInstance() ? WeaponConfig::getSpecs(weapon) : nullptr)
        ghostWeaponSpecs = *row;
    GameObject* ghost = instantiate(hero, nullptr);
    if (!ghost) return nullptr;
    // The copy's own tap-to-move goes before anything of the copy runs a frame.
    for (TapToMove* move : ghost->getComponents<TapToMove>())
        if (!dynamic_cast<GhostMovementHandler*>(move)) destroyImmediate(move);
    ghost->setName("PlayerGhost_" + ghostName);
    // A spectral tint tells the ally from the hero at a glance.
    for (MeshRenderer* r : ghost->getComponentsInChildren<MeshRenderer>(true))
        if (auto m = r->material()) m->setColor(Color::lerp(m->color(), Color(0.55f, 0.8f, 1.0f, 1.0f), 0.55f));
    ghost->transform()->setPosition(spot);
    if (!ghost->activeSelf()) ghost->setActive(true);
    auto* driver = ghost->addComponent<GhostMovementHandler>();
    driver->setPlayer(hero);
    driver->setGhostLevel(ghostLevel);
    driver->ghostTag = ghostTag;
    if (auto* gun = ghost->getComponent<PlayerShootingHandler>()) {
        gun->targetingIndicatorPrefab = nullptr;
        if (WeaponConfig::hasInstance() && WeaponConfig::getSpecs(weapon)) gun->equipWeapon(ghostWeaponSpecs);
    }
    if (auto* controller = ghost->getComponent<PlayerController>()) controller->setPlayerName(ghostName);
    // Listed last, when driver, tag and weapon are set, so whoever finds the ghost by its tag gets
    // a finished one.
    spawnedGhosts.emplace_back(ghost);
    return ghost;
}

void GhostController::withdrawGhost(const std::string& ghostTag, bool withdrawAll) {
    for (const Ref<GameObject>& ref : spawnedGhosts) {
        GameObject* ghost = ref.get();
        GhostMovementHandler* driver = driverOf(ghost);
        if (!driver || driver->ghostTag != ghostTag) continue;
        // The ghost stays listed until removeLater() runs; with its tag cleared, a second call or
        // a lookup by the old tag passes over it.
        driver->ghostTag.clear();
        driver->deactivateGhost();
        showWarp(ghost->transform()->position());
        // The list is changed only after that coroutine's wait, so this loop can go on over it.
        startCoroutine(removeLater(Ref<GhostController>(this), ref));
        // Without withdrawAll only the ghost that arrived first under the tag leaves.
        if (!withdrawAll) break;
    }
}

Coroutine GhostController::removeLater(Ref<GhostController> self, Ref<GameObject> ghost) {
    co_await waitForSeconds(0.75f);
    if (GhostController* c = self.get())
        std::erase_if(c->spawnedGhosts, [&](const Ref<GameObject>& g) { return !g || g.get() == ghost.get(); });
    if (GameObject* g = ghost.get()) {
        g->setActive(false);
        destroy(g);
    }
}

void GhostController::killGhost(const std::string& ghostTag) {
    // Ends one living ghost per call, the earliest first. Dead ones are passed over, so calling
    // again takes the next.
    for (GameObject* ghost : getSpawnedGhosts(ghostTag))
        if (auto* health = ghost->getComponent<HealthHandler>(); health && !health->isDead()) {
            health->setHealth(0.0f);
            return;
        }
}

void GhostController::setGoalObjective(const std::string& ghostTag, GameObject* goalObjective) {
    // Reaches only ghosts already in the list; one still warping in gets no goal from this call.
    for (GameObject* ghost : getSpawnedGhosts(ghostTag))
        if (GhostMovementHandler* driver = driverOf(ghost)) driver->setGoalObjective(goalObjective);
}

} // namespace hm::game
