#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/progression/TokenCurrencyChest.h"
#include "game/progression/chests/ChestContentPopupHandler.h"

namespace hm::game {

// The shop tile of one chest sold for gems: it shows the chest's name and price and opens the
// chest's content popup, where the chest is bought.
class ShopSpecialChestTileHandler : public Behaviour {
    HM_COMPONENT(ShopSpecialChestTileHandler)

public:
    // Kept for the layout; the popup's one shared instance is what opens.
    Ref<ChestContentPopupHandler> ChestContentPopup;
    Ref<TokenCurrencyChest> ChestConfig;
    Ref<Text> HeaderText;
    Ref<Text> GemCostText;

    // The tile's button.
    void OpenChestContentPopup();

protected:
    void onEnable() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
