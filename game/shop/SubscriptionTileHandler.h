#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/time/Coroutine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/LightweightMaskTimer.h"
#include "game/menus/topbar/NotificationCounter.h"
#include "game/menus/widgets/DelayedButton.h"
#include "game/menus/widgets/DisableableButton.h"
#include "game/shop/ShopTileOffer.h"

namespace hm::game {

// The shop tile of the subscription: it sells it, and while the store reports it active lets the
// player claim the subscription offer's items once every 24 hours (the wait is in the profile,
// shared with the subscription popup). Without the remote switch it leaves the strip.
class SubscriptionTileHandler : public ShopTileOffer {
    HM_COMPONENT(SubscriptionTileHandler)

public:
    // Seconds from one claim to the next.
    static constexpr std::int64_t kClaimPeriod = 86400;
    // Between the tile and its right-hand neighbour.
    static constexpr float kMargin = 20;

    Ref<game::NotificationCounter> NotificationCounter;
    Ref<RectTransform> ScrollContent;
    std::vector<Ref<RectTransform>> ElementsToMove;
    bool canBeClaimed = false;
    Ref<DelayedButton> claimButton;
    Ref<Text> AvailableInText;
    Ref<Text> claimText;
    Ref<hm::game::LightweightMaskTimer> LightweightMaskTimer;
    Ref<Text> subscriptionInformation;
    // What the terms name as the store that bills the subscription.
    std::string StoreName = "GOOGLE PLAY";
    bool isActiveFromSWRVE = false;
    bool isSubscribed = false;
    Ref<DisableableButton> claim;
    Ref<DisableableButton> purchase;

    // Whether the store reports the subscription active.
    static bool IsSubscriptionActive();
    // Whether the next claim is due by the profile's wait.
    static bool IsClaimDue();
    // Seconds until the next claim (0 or below: due).
    static std::int64_t RemainingTimeToClaim();
    // Starts the next wait and saves.
    static void SetClaimNextOpeningTime();
    // Grants the subscription offer's items as a claim.
    static void GrantClaim(const ShopOffer& offer);

    void InitButtons();
    void ChangeDisplayedOffer() override;
    void Hide();
    void SwitchButtons(bool subscribed);
    void ButtonBuyClicked();
    void SpecialOfferPurchaseCompleted();
    // The claim button; nothing unless a claim is due and the subscription active.
    void ClaimSubscriptionReward();
    void updateClaimButtonApperance();
    bool IsNotificationActive() override { return false; }
    float getTileWidth() const;
    // One look at the store and the wait, as the appearance routine takes every second.
    void refreshAppearance();

protected:
    void start() override;
    void OnEnableAction() override;
    void SetDuration() override { Duration = -1; }
    bool isOfferTile() const override { return true; }

private:
    void MoveOtherShopElements();
    void SetPurchaser();
    Coroutine appearanceRoutine();
    Coroutine termsRoutine();

    CoroutineHandle _appearance;
    bool _termsGrown = false;
};

} // namespace hm::game
