/*
 * Looks up and assigns portrait textures by a linear search over the icon list, where the first
 * entry with a matching id wins and no entry is ever added.
 */
#include "game/progression/maps/ZombieTextures.h"

namespace hm::game {

std::shared_ptr<RenderTexture> ZombieTextures::GetTexture(EnemyIds enemyId) const {
    for (const ZombieTextureEntry& entry : icons)
        if (entry.id == enemyId) return entry.texture;
    return nullptr;
}

bool ZombieTextures::SetTexture(EnemyIds enemyId, std::shared_ptr<RenderTexture> texture) {
    for (ZombieTextureEntry& entry : icons)
        if (entry.id == enemyId) {
            entry.texture = std::move(texture);
            return true;
        }
    return false;
}

} // namespace hm::game
