#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/shop/ShopOffer.h"
#include "game/progression/chests/ChestDetailsPanelHandler.h"

namespace hm::game {

// One item of an offer on a tile: its name, a coin or gem amount with its icon, or its model, and
// the chest details behind an info button when the item is a chest.
class ShopSpecialOfferItemHandler : public Behaviour {
    HM_COMPONENT(ShopSpecialOfferItemHandler)

public:
    Ref<Text> HeaderText;
    Ref<Text> CurrencyAmountText;
    Ref<Image> CoinsIcon;
    Ref<Image> GemsIcon;
    Ref<Image> MainIcon;
    Ref<GameObject> RenderObjectsParent;
    Ref<RawImage> RenderImage;
    Ref<ChestDetailsPanelHandler> ChestDetailsPanel;
    Ref<Image> InfoIcon;
    Ref<Button> InfoButton;
    ShopOffer::Item shownItem;

    void SetShopItem(const ShopOffer::Item& shopItem);
    void ShowChestInfo();

protected:
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
