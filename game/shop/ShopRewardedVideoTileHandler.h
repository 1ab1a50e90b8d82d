#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Coroutine.h"
#include "engine/ui/Text.h"
#include "game/core/LightweightMaskTimer.h"
#include "game/shop/FreeCoinsRewardScalling.h"
#include "game/shop/ShopItem.h"

namespace hm::game {

// A shop tile that gives free gems (or coins) once a day and, within the same day, one more pack
// for watching a rewarded video; while neither is there it counts down to the next free pack. The
// times live in the profile, so the day survives restarts.
class ShopRewardedVideoTileHandler : public Behaviour {
    HM_COMPONENT(ShopRewardedVideoTileHandler)

public:
    static constexpr std::int64_t FreeCurrencyInterval = 86400;
    // Real time between two looks at the tile's state.
    static constexpr float kStateSeconds = 0.5f;

    enum class State { Claim, WatchAd, Blocked };

    Ref<GameObject> VideoImage;
    Ref<Text> WatchAdText;
    // Covers the tile while it is blocked; also what marks it blocked.
    Ref<GameObject> TileFade;
    Ref<hm::game::LightweightMaskTimer> LightweightMaskTimer;
    Ref<Text> CurrencyAmountText;
    // The gems pack (gems tile).
    Ref<hm::game::ShopItem> ShopItem;
    bool IsFreeGems = false;
    // The coins table (coins tile).
    std::vector<FreeCoinsRewardScalling> RewardsScalling;

    // The tile's button.
    virtual void ClaimButtonClicked();

    void updateVariables();
    // The row of the player's level, -1 when there is none.
    int getScallingIndex();
    // What the tile gives now.
    int currencyAmount();

    // The profile values of the tile's kind.
    std::int64_t freeClaimTimestamp() const;
    void freeClaimTimestamp(std::int64_t value);
    int freeClaimedCount() const;
    void freeClaimedCount(int value);
    std::int64_t videoTimestamp() const;
    void videoTimestamp(std::int64_t value);

    // What the tile offers at this moment.
    State currentState() const;
    // Shows the state of this moment (the routine does it every kStateSeconds).
    void refreshState();

    const char* grantSource() const { return IsFreeGems ? "FreeGems" : "FreeCoins"; }
    const char* clickEvent() const { return IsFreeGems ? "shop.clickFreeGems" : "shop.clickFreeCoins"; }
    const char* adPlacement() const { return IsFreeGems ? "freeGems" : "freeCoins"; }
    const char* analyticsPlacement() const { return IsFreeGems ? "shopfreegems" : "shopfreecoins"; }

protected:
    void start() override;
    void onEnable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    Coroutine stateRoutine();
    void showAmount();
    void grant(int amount);
    void onVideoResult(bool watched);

    FreeCoinsRowCache _rows;
};

} // namespace hm::game
