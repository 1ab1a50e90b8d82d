#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/EnemyIds.h"

namespace hm::game {

class Mission;
class ZombieTextures;

// The enemies the mission popups show and their rows of portraits.
class MissionEnemies {
public:
    // The enemy of every entry of the mission's enemy weights above 0, in their order; an enemy
    // with a normal and an elite entry is listed twice.
    static std::vector<EnemyIds> listed(const Mission* mission);

    // Replaces the rows under `container` with one copy of `rowTemplate` (a
    // MissionDetailsZombiePreview) per enemy: its portrait and its name. Rows start at the
    // template's place and run side by side, wrapping onto a new line at the container's width.
    static void fillRows(Transform* container, GameObject* rowTemplate, const ZombieTextures* textures,
                         const std::vector<EnemyIds>& enemies);

    // Destroys the children of `parent`; they leave its layout at once (the city tiles' decorations
    // and effects are cleared the same way).
    static void clearChildren(Transform* parent);
};

} // namespace hm::game
