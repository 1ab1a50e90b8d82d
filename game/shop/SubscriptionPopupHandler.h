#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/shop/Shop3DOfferUIHandler.h"
#include "game/shop/ShopOffer.h"

namespace hm::game {

// A popup that shows the subscription offer and claims it. The claim follows the same rule as the
// tile's button: only while the store reports the subscription active and the daily wait is over;
// otherwise the popup just closes.
class SubscriptionPopupHandler : public Behaviour {
    HM_COMPONENT(SubscriptionPopupHandler)

public:
    Ref<Shop3DOfferUIHandler> TextHandler;
    std::optional<ShopOffer> offer;

    // The popup's button and the back key.
    void ClaimItems();
    void ClosePopup();

protected:
    void onEnable() override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
