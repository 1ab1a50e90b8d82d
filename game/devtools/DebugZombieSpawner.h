#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace hm::game {

// Adds the developer command "zombie N" while switched on: N simple test enemies ("DebugZombie")
// dropped on the terrain around the hero, on rings of 36 directions (the first ring 5 units out,
// each further one 2 units farther, one ring per five enemies).
class DebugZombieSpawner : public Behaviour {
    HM_COMPONENT(DebugZombieSpawner)

public:
    static constexpr const char* kTemplatePath = "DebugZombie";
    static constexpr const char* kTerrainLayer = "TerrainPlane";

    // The rings' distances for N enemies: none for 4 or fewer.
    static std::vector<float> ringDistances(int count);
    // Terrain points at `distance` from `origin` in 36 directions (0, 10, ... 350 degrees), each
    // found by a sphere of `radius` cast down from 20 units above.
    static std::vector<Vector3> getSpawns(Vector3 origin, float distance, float radius);
    // The command: how many enemies were made (none for an argument that is not a whole number,
    // logged).
    static int spawnZombies(const std::string& args);

protected:
    void onEnable() override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
