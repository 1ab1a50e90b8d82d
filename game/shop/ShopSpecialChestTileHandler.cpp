/*
 * Fills the tile from its chest config each time it is enabled, and on a click hands the same
 * config to the content popup and reports the chest's name.
 */
#include "game/shop/ShopSpecialChestTileHandler.h"

#include <string>

#include "engine/app/Debug.h"
#include "engine/text/Strings.h"
#include "game/core/Localizer.h"
#include "game/services/SWRVE.h"

namespace hm::game {

// Without a config the texts stay as they were.
void ShopSpecialChestTileHandler::onEnable() {
    TokenCurrencyChest* chest = ChestConfig.get();
    if (!chest) return;
    if (Text* header = HeaderText.get()) header->setText(Localizer::text(chest->ChestName));
    if (Text* cost = GemCostText.get()) cost->setText(std::to_string(chest->GemsCost) + " ");
}

void ShopSpecialChestTileHandler::OpenChestContentPopup() {
    TokenCurrencyChest* chest = ChestConfig.get();
    ChestContentPopupHandler* popup = ChestContentPopupHandler::Instance();
    // The field is only the fallback for when no shared instance exists. With neither, or without
    // a chest, the click is logged and not reported as an event.
    if (!popup) popup = ChestContentPopup.get();
    if (!chest || !popup) {
        Debug::logError("ShopSpecialChestTileHandler: no chest or chest content popup for " + gameObject()->name());
        return;
    }
    popup->Show(chest, true, true, false, false, false);
    SWRVE::EventBuilder parameters;
    parameters.AddParam("chestName", chest->ChestName);
    SWRVE::SendEvent("shop.clickChestDetails", parameters);
}

} // namespace hm::game
