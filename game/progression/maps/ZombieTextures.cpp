#include "game/progression/maps/ZombieTextures.h"

#include "engine/render/SpriteAtlas.h"

namespace hm::game {

std::shared_ptr<Sprite> ZombieTextures::GetTexture(EnemyIds enemyId) const {
    for (const ZombieTextureEntry& entry : icons)
        if (entry.id == enemyId && !entry.portrait.empty()) return SpriteAtlas::get(entry.portrait);
    return nullptr;
}

} // namespace hm::game
