#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShopOffer.h"
#include "game/shop/ShopPurchaser.h"

namespace hm::game {

// One gem pack of the shop strip, sold for real money through the purchaser on the same object.
// The pack is granted alone when the store reports the purchase this tile started.
class ShopGemsTileHandler : public Behaviour {
    HM_COMPONENT(ShopGemsTileHandler)

public:
    // The name the profile keeps for a pending gem-pack purchase.
    static constexpr const char* kPendingOfferName = "GEMS_OFFER";

    Ref<Text> CurrencyAmountText;
    Ref<hm::game::ShopItem> ShopItem;

    // Built on each buy press.
    std::optional<ShopOffer> displayedOffer;

    // The buy button (which also runs the purchaser's BuyProduct).
    void ButtonBuyClicked();
    // The purchaser's completion.
    void PurchaseComplete();
    virtual void CompletePurchase(const ShopPurchaser::Product& purchaseArgs);

    ShopPurchaser* purchaserOf() const { return purchaser.get(); }

protected:
    void start() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void activateFade();
    void deactivateFade();

    Ref<ShopPurchaser> purchaser;
};

} // namespace hm::game
