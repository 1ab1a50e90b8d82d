/*
 * Implements the "zombie" console command as a chain of static helpers with no state between
 * calls. The argument becomes a count, the count becomes ring distances, and each ring is probed
 * for terrain to build one pool of candidate points. Enemies are then placed on points drawn at
 * random from that pool. The command exists from onEnable until onDisable.
 */
#include "game/devtools/DebugZombieSpawner.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/DebugDraw.h"
#include "engine/text/Strings.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/devtools/ConsoleManager.h"

namespace hm::game {

// Integer division sets the number of rings: 12 gives 12 / 5 = 2 rings, at 5 and 7 units. A count
// of 1 to 4 gives no ring, so spawnZombies then places nothing.
std::vector<float> DebugZombieSpawner::ringDistances(int count) {
    std::vector<float> rings;
    if (count <= 4) return rings;
    for (int i = 0; i < count / 5; ++i) rings.push_back(5.0f + 2.0f * static_cast<float>(i));
    return rings;
}

std::vector<Vector3> DebugZombieSpawner::getSpawns(Vector3 origin, float distance, float radius) {
    std::vector<Vector3> points;
    const int layer = LayerMask::nameToLayer(kTerrainLayer);
    // An unknown layer name gives a negative index, which must not reach the shift below.
    if (layer < 0) return points;
    const int mask = 1 << layer;
    for (int step = 0; step < 36; ++step) {
        const float angle = static_cast<float>(step) * 10.0f * Mathf::Deg2Rad;
        const Vector3 direction(std::sin(angle), 0.0f, std::cos(angle));
        const Vector3 above = origin + direction * distance + Vector3(0, 20, 0);
        RaycastHit hit;
        // Directions with no terrain underneath are skipped, so a ring can return fewer than 36
        // points.
        if (!Physics::sphereCast(above, radius, Vector3::down(), hit, Mathf::Infinity, mask)) continue;
        points.push_back(hit.point);
        DebugDraw::drawRay(hit.point, Vector3::up() * 10.0f, Color::red(), 2.0f);
    }
    return points;
}

int DebugZombieSpawner::spawnZombies(const std::string& args) {
    const std::string text = Strings::trim(args);
    // strtol reports overflow through errno and leaves it alone on success, so an old ERANGE must
    // be cleared first.
    errno = 0;
    char* end = nullptr;
    const long parsed = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || end == text.c_str() || *end != '\0' || errno == ERANGE || parsed < 0 || parsed > 100000) {
        Debug::logError("zombie: '" + args + "' is not a whole number of enemies");
        return 0;
    }
    const int count = static_cast<int>(parsed);
    GameObject* hero = ConsoleManager::findHero();
    const Vector3 origin = hero ? hero->transform()->position() : Vector3();
    std::vector<Vector3> candidates;
    for (float distance : ringDistances(count)) {
        const std::vector<Vector3> ring = getSpawns(origin, distance, 1.0f);
        candidates.insert(candidates.end(), ring.begin(), ring.end());
    }
    // Missed casts can leave fewer points than enemies asked for. This cap also keeps the pool
    // from running empty in the loop below, which uses up one point per enemy.
    const int spawned = std::min<int>(count, static_cast<int>(candidates.size()));
    if (spawned == 0) return 0;
    GameObject* original = Resources::loadTemplate(kTemplatePath);
    if (!original) {
        Debug::logError(std::string("zombie: the build has no template ") + kTemplatePath);
        return 0;
    }
    for (int i = 0; i < spawned; ++i) {
        const int pick = Random::range(0, static_cast<int>(candidates.size()));
        const Vector3 at = candidates[static_cast<std::size_t>(pick)];
        // Erasing the drawn point keeps a candidate from being used twice.
        candidates.erase(candidates.begin() + pick);
        (void)instantiate(original, at, Quaternion::identity());
    }
    return spawned;
}

void DebugZombieSpawner::onEnable() {
    ConsoleCommandManager::RegisterConsoleCommand(
        "zombie", ConsoleCommandManager::Handler([](const std::string& a) { (void)spawnZombies(a); }), "");
}

void DebugZombieSpawner::onDisable() { ConsoleCommandManager::UnregisterConsoleCommand("zombie"); }

} // namespace hm::game
