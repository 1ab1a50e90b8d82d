#pragma once

#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Vector3.h"
#include "game/combat/HealthType.h"
#include "game/mission/ObjectInfo.h"

namespace hm {
class Transform;
}

namespace hm::game {

// The registry of every live combat object of the running mission (every object with a health
// component registers itself on its first frame), and the spatial questions of targeting, area
// damage, AI perception and objectives.
//
// Distances: the area queries measure on the ground plane (x and z, plus the object's collider
// radius); the cone, count and best-target queries measure in 3D, the cone's angle on the ground
// plane. Every query is a linear scan in registration order.
//
// Process-wide: the first registry to start becomes the instance and survives scene loads; a later
// copy destroys itself. The list is emptied on every scene load; records whose object went back to
// its pool (inactive) stay until the object is destroyed.
class LevelInfo : public Behaviour {
    HM_COMPONENT(LevelInfo)

public:
    // Objects closer than this to the hero, with an enemy attack component that has a target,
    // put the hero in combat.
    static constexpr float kInCombatDistance = 12.0f;

    // The single registry, or null before the first one started.
    static LevelInfo* Instance();

    // Appends a record for an object not yet listed; for a listed one only refreshes its collider
    // radius (the elite modifier calls it again after enlarging an enemy).
    void registerObject(GameObject* obj);
    // Removes the object's first record, if any.
    void remove(GameObject* obj);
    // -1 when absent.
    int indexOfObject(const GameObject* obj) const;
    // Deactivates every registered object that still exists, in list order.
    void cleanup();
    bool isInCombat() const;

    // Active objects whose ground-plane distance is < radius + collider radius. With a list, it is
    // cleared, filled and returned; otherwise a new list is returned.
    std::vector<ObjectInfo> getObjectsInArea(Vector3 position, float radius, std::vector<ObjectInfo>* list = nullptr) const;
    // The same without dead actors (objects without a health component count as alive).
    std::vector<ObjectInfo> getAliveObjectsInArea(Vector3 position, float radius,
                                                  std::vector<ObjectInfo>* list = nullptr) const;
    // The same, only live actors of that health type.
    std::vector<ObjectInfo> getAliveObjectsInArea(Vector3 position, float radius, HealthType healthType,
                                                  std::vector<ObjectInfo>* list = nullptr) const;
    // Active objects with a health component (dead ones too) within maxAngle degrees of the start's
    // forward direction on the ground plane and within maxDistance + collider radius in 3D.
    std::vector<ObjectInfo> GetObjectsInConeWithHealthHandler(const Transform* start, float maxAngle,
                                                              float maxDistance) const;

    // The best target of that type: the highest marker priority minus edge distance (3D distance
    // minus collider radius), ties to the nearer edge, full ties to the earlier record.
    GameObject* findClosestPriorityAdjusted(Vector3 position, HealthType type) const;
    GameObject* findClosestPriorityAdjusted(Vector3 position, bool requireLoS, HealthType type, float maxRange,
                                            std::optional<Vector3> forward, float maxAngle,
                                            bool usePlayerExcludingMask) const;

    // Live hostile actors (active or not) within range in 3D.
    int GetEnemiesCountInRange(Vector3 origin, float range) const;
    // Kills the actors GetEnemiesCountInRange counts, credited to the hero ("GRENADE").
    void KillAllEnemiesInRangeByObjectiveExplosion(Vector3 origin, float range);

    const std::vector<ObjectInfo>& objects() const { return _objs; }
    // Every layer but "Ignore Raycast", "InvisibleCollider", "ColliderPlayerOnly" and
    // "ColliderTerrainOnly"; the other mask also leaves out "Player".
    int defaultMask() const { return _defaultMask; }
    int playerExcludedMask() const { return _playerExcludedMask; }

    // Half the world-space X width of the object's collider bounds; 0 without a collider.
    static float colliderRadiusOf(const GameObject* obj);

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void onSceneLoaded(Scene scene, LoadSceneMode mode);
    void computeMasks();
    bool isInstance() const;

    std::vector<ObjectInfo> _objs;
    int _defaultMask = 0;
    int _playerExcludedMask = 0;
    int _sceneLoadedSubscription = 0;
};

} // namespace hm::game
