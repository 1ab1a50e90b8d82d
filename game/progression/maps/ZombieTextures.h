#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/JsonDataAsset.h"
#include "engine/render/Sprite.h"
#include "engine/text/Fields.h"
#include "game/core/EnemyIds.h"

namespace hm::game {

// One enemy's portrait in the mission details popup.
struct ZombieTextureEntry {
    EnemyIds id = EnemyIds::ENEMY_NONE;
    std::string portrait;  // sprite name

    HM_FIELDS(id, portrait)
};

// The enemy portraits of the mission details popup, by enemy id.
class ZombieTextures : public JsonDataAsset<ZombieTextures> {
public:
    static constexpr const char* kResourcePath = "Config/Campaign/ZombieTextures";

    std::vector<ZombieTextureEntry> icons;

    HM_FIELDS(icons)

    // The portrait, or null when the enemy has none.
    std::shared_ptr<Sprite> GetTexture(EnemyIds enemyId) const;
};

} // namespace hm::game
