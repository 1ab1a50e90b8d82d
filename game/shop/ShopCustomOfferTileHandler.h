#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/shop/ShopTileOffer.h"
#include "game/menus/topbar/NotificationCounter.h"
#include "game/progression/chests/SkillCardHandler.h"

namespace hm::game {

// The tile of the offer made for the player: the big welcome offer while it is due, else a
// skill-card bundle from his equipped gear, else a pricier special offer. It has its own period,
// rotation and grant.
class ShopCustomOfferTileHandler : public ShopTileOffer {
    HM_COMPONENT(ShopCustomOfferTileHandler)

public:
    Ref<GameObject> CardsPanel;
    Ref<GameObject> ItemsOfferUIObject;
    Ref<GameObject> CardsOfferUIObject;
    std::vector<Ref<Transform>> CardsParents;
    Ref<GameObject> CardPrefab;
    Ref<Text> CardsOfferCoinsAmount;
    Ref<game::NotificationCounter> NotificationCounter;
    std::vector<Ref<SkillCardHandler>> skillCards;

    void ChangeDisplayedOffer() override;
    bool IsNotificationActive() override;
    std::int64_t RemainingTime() const;
    void ButtonBuyClicked();
    void CustomOfferPurchaseCompleted();
    void DiscardOldOffer() override;

    // Whether the pending purchase's offer carries skill cards.
    static bool IsShopCardOffer();
    // The card layout: at least three items, each of the first three with a card entry.
    static bool usesCardLayout(const ShopOffer& offer);

protected:
    void update() override;
    bool usesFrameUpdates() const override { return true; }
    bool isOfferTile() const override { return true; }

    void OnEnableAction() override;
    void initializeSetRestoreOff() override;
    void SetTimestampIfZero() override;
    void SetDuration() override;

private:
    void ChangeDisplayedOfferToSpecialOffer(const std::optional<ShopOffer>& offerToShow);
    void showCards(const ShopOffer& offer);
    void rollPeriod();
};

} // namespace hm::game
