#include "game/shop/ShopKeysTilesHandler.h"

#include "game/core/GameData.h"

namespace hm::game {

void ShopKeysTilesHandler::ShowOrHideDependingOnRank() {
    GameData* data = GameData::Instance();
    const bool unlocked = data && data->AreEventsUnlocked();
    for (const Ref<GameObject>& tile : keyTiles)
        if (GameObject* go = tile.get()) go->setActive(unlocked);
}

} // namespace hm::game
