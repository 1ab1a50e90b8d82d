#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/time/Coroutine.h"
#include "game/core/EquipmentIds.h"
#include "game/core/WeaponIds.h"
#include "game/core/WeaponSpecs.h"

namespace hm::game {

// One row of a ghost table: what a ghost of at least `levelRequired` may draw, with a relative
// chance.
struct GhostWeaponConfig {
    WeaponIds weaponId = WeaponIds::ASSAULT_RIFLE;
    int levelRequired = 0;
    float weight = 0.0f;
};
struct GhostSkillConfig {
    EquipmentIds skillId = EquipmentIds::NONE;
    int levelRequired = 0;
    float weight = 0.0f;
};
struct GhostArmorTierConfig {
    int tier = 0;
    int levelRequired = 0;
    float weight = 0.0f;
};

// Makes the scene's allied ghost heroes: it picks a warp-in spot on the terrain, shows a warp
// effect, and a second later clones the hero, swaps his tap-to-move for the ghost driver, hands it
// a weapon drawn by the ghost's level and keeps it in its list; it also withdraws and removes
// ghosts and draws their skills.
class GhostController : public Behaviour {
    HM_COMPONENT(GhostController)

public:
    // Searches for a warp-in spot on terrain end after this many tries, 50 ms apart.
    static constexpr int kMaxSpotSearches = 60;

    std::vector<GhostWeaponConfig> weapons;
    std::vector<GhostSkillConfig> skills;
    std::vector<GhostArmorTierConfig> armorTiers;
    Ref<GameObject> warpEffect;

    // The scene's controller, found on first use; null when the scene has none.
    static GhostController* Instance();

    void spawnGhost(const std::string& ghostTag, Vector3 spawnOrigin, float spawnRadius, float spawnDelay,
                    const std::string& ghostName, int ghostLevel);
    void spawnGhost(const std::string& ghostTag);
    void withdrawGhost(const std::string& ghostTag, bool withdrawAll);
    void killGhost(const std::string& ghostTag);
    void setGoalObjective(const std::string& ghostTag, GameObject* goalObjective);

    // The ghosts made and not yet removed (dead ones included), in arrival order.
    std::vector<GameObject*> getSpawnedGhosts() const;
    std::vector<GameObject*> getSpawnedGhosts(const std::string& ghostTag) const;
    const WeaponSpecs& getGhostActiveWeapon() const { return ghostWeaponSpecs; }

    WeaponIds pickRandomWeapon(int ghostLevel) const;
    int pickRandomArmorTier(int ghostLevel) const;
    std::vector<EquipmentIds> pickRandomSkills(int ghostLevel, int numberOfSkillsToPick) const;
    std::vector<Vector3> getSpawns(Vector3 origin, float distance, float spawnedObjectRadius) const;

    std::vector<Ref<GameObject>> spawnedGhosts;
    WeaponSpecs ghostWeaponSpecs;

protected:
    void onEnable() override;
    void onDestroy() override;
    bool usesFrameUpdates() const override { return false; }

private:
    static Coroutine arrival(Ref<GhostController> self, std::string ghostTag, Vector3 spawnOrigin, float spawnRadius,
                             float spawnDelay, std::string ghostName, int ghostLevel);
    static Coroutine removeLater(Ref<GhostController> self, Ref<GameObject> ghost);
    GameObject* makeGhost(const std::string& ghostTag, Vector3 spot, const std::string& ghostName, int ghostLevel);
    void showWarp(Vector3 at);

    Ref<GameObject> _player;
};

} // namespace hm::game
