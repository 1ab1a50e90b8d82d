/*
 * Drops the beacon to y = 0, has GhostController bring in a ghost there and later sends that ghost
 * away. The ghost arrives some time after the request, so update() keeps looking for its tag until
 * it is listed, then links the two once. setGhostInfo() has to be called before the landing,
 * because the request is made only at that moment.
 */
#include "game/enemies/GhostBeacon.h"

#include "engine/app/Debug.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/enemies/GhostController.h"
#include "game/mission/GhostMovementHandler.h"
#include "game/mission/LevelController.h"
#include "game/objectives/MissionController.h"

namespace hm::game {

void GhostBeacon::awake() {
    if (LevelController* level = LevelController::Instance()) level->increaseMeshBounds(gameObject(), 2.5f);
}

void GhostBeacon::onEnable() {
    // The name, level and _configured survive, so a beacon enabled again calls for the same ghost.
    _spawned = false;
    _wasBeaconAssigned = false;
    _ghost = nullptr;
}

void GhostBeacon::setGhostInfo(const std::string& ghostName, int ghostLevel) {
    _ghostName = ghostName;
    _ghostLevel = ghostLevel;
    _configured = true;
}

void GhostBeacon::update() {
    Transform* t = transform();
    Vector3 p = t->position();
    if (p.y > 0.0f) {
        p.y -= beaconSpeed * Time::deltaTime();
        t->setPosition(p);
    }
    if (!_spawned && t->position().y <= 0.0f) {
        _spawned = true;
        if (GameObject* tr = trail.get()) tr->setActive(false);
        p = t->position();
        p.y = 0.0f;
        // The last step may overshoot: at 25 units per second and 60 frames per second it is about
        // 0.42 units, so the height is set back to 0.
        t->setPosition(p);
        // A beacon nobody named would call in a ghost without a name or a tag, which nothing could
        // ever find or send away again.
        if (!_configured) {
            Debug::logWarning("GhostBeacon '" + gameObject()->name() + "' landed without a ghost to call in");
        } else if (GhostController* ghosts = GhostController::Instance()) {
            // The name doubles as the tag by which the ghost is found and withdrawn below. A
            // radius of 0 asks for this very spot.
            ghosts->spawnGhost(_ghostName, p, 0.0f, 0.0f, _ghostName, _ghostLevel);
        }
    }
    GhostController* ghosts = GhostController::Instance();
    if (!ghosts || !_configured) return;
    if (!_wasBeaconAssigned) {
        const std::vector<GameObject*> mine = ghosts->getSpawnedGhosts(_ghostName);
        if (!mine.empty()) {
            _wasBeaconAssigned = true;
            _ghost = mine.front();
            if (auto* driver = mine.front()->getComponent<GhostMovementHandler>()) driver->setBeacon(gameObject());
        }
    }
    GameObject* ghost = _ghost.get();
    if (!ghost) return;
    const MissionController* missions = MissionController::Instance();
    if (!missions || missions->getCurrentObjectiveName() != "OBJECTIVE_RETURN_TO_BEACON") return;
    // Compares squares: 0.0625 is 0.25 squared, so the ghost must be within a quarter unit, height
    // included.
    if ((ghost->transform()->position() - t->position()).sqrMagnitude() < 0.0625f) {
        ghosts->withdrawGhost(_ghostName, false);
        // Forgetting the ghost keeps the withdrawal from being asked for again; _wasBeaconAssigned
        // stays set, so no other ghost is taken on.
        _ghost = nullptr;
    }
}

} // namespace hm::game
