#pragma once

#include <memory>
#include <vector>

#include "engine/core/JsonDataAsset.h"
#include "engine/render/RenderTexture.h"
#include "engine/text/Fields.h"
#include "game/core/EnemyIds.h"

namespace hm::game {

// One enemy's portrait: the render texture its studio booth films it into (none until the menu's
// portrait studio has set one up).
struct ZombieTextureEntry {
    EnemyIds id = EnemyIds::ENEMY_NONE;
    std::shared_ptr<RenderTexture> texture;

    HM_FIELDS(id)
};

// The enemy portraits of the mission popups, by enemy id. The file lists the enemies that have a
// portrait; the textures are made by the menu's portrait studio (ZombiePortraitStudio).
class ZombieTextures : public JsonDataAsset<ZombieTextures> {
public:
    static constexpr const char* kResourcePath = "Config/Campaign/ZombieTextures";

    std::vector<ZombieTextureEntry> icons;

    HM_FIELDS(icons)

    // The portrait, or null when the enemy has none.
    std::shared_ptr<RenderTexture> GetTexture(EnemyIds enemyId) const;
    // Gives a listed enemy its texture; false for an enemy the list lacks.
    bool SetTexture(EnemyIds enemyId, std::shared_ptr<RenderTexture> texture);
};

} // namespace hm::game
