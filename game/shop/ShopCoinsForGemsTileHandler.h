#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/shop/ShopItem.h"

namespace hm::game {

// A shop tile that exchanges gems for coins at the item's rate.
class ShopCoinsForGemsTileHandler : public Behaviour {
    HM_COMPONENT(ShopCoinsForGemsTileHandler)

public:
    Ref<hm::game::ShopItem> ShopItem;
    Ref<Text> CoinsText;
    Ref<Text> GemsText;

    // The buy button. Short of gems nothing is spent and the menu hears the shortfall.
    void ExchangeCurrency();

protected:
    void start() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
