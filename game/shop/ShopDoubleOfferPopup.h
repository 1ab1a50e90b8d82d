#pragma once

#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/popups/PopupHandler.h"
#include "game/shop/ShopOffer.h"
#include "game/shop/ShopPurchaser.h"

namespace hm::game {

// Offers a just-bought offer once more with its coins, gems and chests doubled, as the same store
// product for the same price.
class ShopDoubleOfferPopup : public PopupHandler {
    HM_COMPONENT(ShopDoubleOfferPopup)

public:
    static constexpr const char* kPopupId = "DoublePopup";

    Ref<Text> coinsAmount;
    Ref<Text> gemsAmount;
    Ref<Text> chestName;
    Ref<Image> chestImg;
    std::optional<ShopOffer> doubledOffer;
    Ref<ShopPurchaser> activePurchaser;

    void ShowDoubleOfferPopup(const ShopOffer& offerToDouble);
    // A copy with every coin and gem amount doubled and the first chest granted twice; the offer
    // it was made from and its items are left as they were.
    static ShopOffer Double(const ShopOffer& offerToDouble);
    void SetProductToPurchaser(const ShopOffer& offerToDouble);
    void SetDataToPopup();
    std::string GetButtonTextWithOfferCost(const ShopOffer& offer);
    void ButtonBuyClicked();
    void SpecialOfferPurchaseCompleted();
    void InformAboutAccountIssue();
    void CloseDoubleOfferPopup();
};

} // namespace hm::game
