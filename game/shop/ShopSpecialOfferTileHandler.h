#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/shop/ShopTileOffer.h"
#include "game/menus/topbar/NotificationCounter.h"

namespace hm::game {

// The tile of the special offer: the welcome offer while it is due, else a random special offer
// matched to the player's spending. It counts the period down, rotates the offer when the period
// ends or after a purchase, and grants a bought offer.
class ShopSpecialOfferTileHandler : public ShopTileOffer {
    HM_COMPONENT(ShopSpecialOfferTileHandler)

public:
    Ref<game::NotificationCounter> NotificationCounter;
    Ref<RectTransform> ScrollContent;
    std::vector<Ref<RectTransform>> ElementsToMove;

    void ChangeDisplayedOffer() override;
    bool IsNotificationActive() override;
    std::int64_t RemainingTime() const;

    // The buy button (which also runs the purchaser's BuyProduct) and the purchaser's completion.
    void ButtonBuyClicked();
    void SpecialOfferPurchaseCompleted();

    void DiscardOldOffer() override;

protected:
    void update() override;
    bool usesFrameUpdates() const override { return true; }
    bool isOfferTile() const override { return true; }

    void OnEnableAction() override;
    void initializeSetRestoreOff() override;
    void SetTimestampIfZero() override;
    void SetDuration() override;

private:
    void MoveOtherShopElements();
    void rollPeriod();
};

} // namespace hm::game
