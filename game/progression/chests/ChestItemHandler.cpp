/*
 * Passes a tapped chest to the shared content popup, asking for the 3D model and the location but
 * no buy button, and does nothing when no popup exists.
 */
#include "game/progression/chests/ChestItemHandler.h"

#include "game/progression/chests/ChestContentPopupHandler.h"

namespace hm::game {

void ChestItemHandler::OpenChestContentPopup(TokenCurrencyChest* chest) {
    if (ChestContentPopupHandler* popup = ChestContentPopupHandler::Instance())
        popup->ShowContent(chest, false, false, -1, nullptr, true, true, false, false);
}

void ChestItemHandler::SetIsAllChest(bool isAllChest) {
    _isAllChest = isAllChest;
    if (Image* icon = InfoIconImageRef.get()) icon->gameObject()->setActive(!_isAllChest);
}

} // namespace hm::game
