/*
 * Decides from two stored times, the last claim and the last video, whether the tile gives a free
 * pack, offers an ad or waits. A routine redraws that state every half second, and a click works
 * it out again before granting. A free claim writes only the claim time, which opens the ad; a
 * watched ad writes the same moment to both, which blocks the tile until the interval has passed.
 * IsFreeGems picks the gem or coin set of profile values, amounts and event names throughout.
 */
#include "game/shop/ShopRewardedVideoTileHandler.h"

#include <algorithm>
#include <map>

#include "engine/app/Debug.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/core/Utils.h"
#include "game/services/AdvertisementManager.h"
#include "game/services/AppsFlyerIntegration.h"
#include "game/services/SWRVE.h"

namespace hm::game {

std::int64_t ShopRewardedVideoTileHandler::freeClaimTimestamp() const {
    const GameData* gd = GameData::Instance();
    // Without a profile the time reads as 0, the same as a pack never claimed.
    if (!gd) return 0;
    return IsFreeGems ? gd->ShopFreeGemsClaimTimestamp() : gd->ShopFreeCoinsClaimTimestamp();
}

void ShopRewardedVideoTileHandler::freeClaimTimestamp(std::int64_t value) {
    GameData* gd = GameData::Instance();
    if (!gd) return;
    if (IsFreeGems) gd->ShopFreeGemsClaimTimestamp(value);
    else gd->ShopFreeCoinsClaimTimestamp(value);
}

int ShopRewardedVideoTileHandler::freeClaimedCount() const {
    const GameData* gd = GameData::Instance();
    if (!gd) return 0;
    return IsFreeGems ? gd->ShopFreeGemsClaimedCount() : gd->ShopFreeCoinsClaimedCount();
}

void ShopRewardedVideoTileHandler::freeClaimedCount(int value) {
    GameData* gd = GameData::Instance();
    if (!gd) return;
    if (IsFreeGems) gd->ShopFreeGemsClaimedCount(value);
    else gd->ShopFreeCoinsClaimedCount(value);
}

std::int64_t ShopRewardedVideoTileHandler::videoTimestamp() const {
    const GameData* gd = GameData::Instance();
    if (!gd) return 0;
    return IsFreeGems ? gd->ShopRewardedVideoGemsTimestamp() : gd->ShopRewardedVideoCoinsTimestamp();
}

void ShopRewardedVideoTileHandler::videoTimestamp(std::int64_t value) {
    GameData* gd = GameData::Instance();
    if (!gd) return;
    if (IsFreeGems) gd->ShopRewardedVideoGemsTimestamp(value);
    else gd->ShopRewardedVideoCoinsTimestamp(value);
}

// Has to run before an amount is read from the table, as onEnable does for the coins tile.
void ShopRewardedVideoTileHandler::updateVariables() {
    // A remembered row belongs to the old table.
    if (FreeCoinsRewardScalling::refreshFromRemote(RewardsScalling)) _rows.clear();
}

// Without a profile the player counts as level 1. The row is looked up through _rows, which
// therefore has to be cleared whenever the table changes.
int ShopRewardedVideoTileHandler::getScallingIndex() {
    const GameData* gd = GameData::Instance();
    return _rows.lookUp(RewardsScalling, gd ? gd->getPlayerLevel() : 1);
}

// Gems come from the fixed shop item, coins from the row of the player's level. A missing item or
// row gives 0.
int ShopRewardedVideoTileHandler::currencyAmount() {
    if (IsFreeGems) return ShopItem ? ShopItem->GemsAmount : 0;
    const int row = getScallingIndex();
    return row >= 0 ? RewardsScalling[static_cast<std::size_t>(row)].CoinsAmount : 0;
}

void ShopRewardedVideoTileHandler::showAmount() {
    if (Text* amount = CurrencyAmountText.get()) amount->setText(std::to_string(currencyAmount()));
}

void ShopRewardedVideoTileHandler::start() {
    if (IsFreeGems) showAmount();
}

void ShopRewardedVideoTileHandler::onEnable() {
    if (!IsFreeGems) updateVariables();
    showAmount();
    startCoroutine(stateRoutine());
}

Coroutine ShopRewardedVideoTileHandler::stateRoutine() {
    while (true) {
        refreshState();
        // Real seconds, so a changed game time scale does not slow the refresh.
        co_await waitForSecondsRealtime(kStateSeconds);
    }
}

ShopRewardedVideoTileHandler::State ShopRewardedVideoTileHandler::currentState() const {
    const std::int64_t claim = freeClaimTimestamp();
    const std::int64_t now = Utils::getSystemTimestamp();
    // The comparison is strict. With a claim at 100000 the next free pack opens at 186401; at
    // 186400 the tile is not yet in Claim.
    if (claim + FreeCurrencyInterval < now) return State::Claim;
    const AdvertisementManager* ads = AdvertisementManager::Instance();
    // Equal times mean the last pack came from a video, so no second one is offered. Different
    // times mean the free pack was the last one taken and its video is still open.
    if (claim != videoTimestamp() && ads && ads->HasRewardedVideo()) return State::WatchAd;
    return State::Blocked;
}

void ShopRewardedVideoTileHandler::refreshState() {
    const State state = currentState();
    if (GameObject* fade = TileFade.get()) fade->setActive(state == State::Blocked);
    if (GameObject* video = VideoImage.get()) video->setActive(state == State::WatchAd);
    if (Text* line = WatchAdText.get()) {
        line->gameObject()->setActive(state != State::Blocked);
        if (state == State::Claim) line->setText(Localizer::text("SHOP_CLAIM"));
        else if (state == State::WatchAd) line->setText(Localizer::text("SHOP_WATCH_AD"));
    }
    if (state == State::Blocked)
        if (hm::game::LightweightMaskTimer* timer = LightweightMaskTimer.get()) {
            // A claim at 100000 seen at 150000 leaves 86400 + 100000 - 150000 = 36400 seconds.
            // Below zero is cut to 0, since the clock is read again here and may have moved on
            // since the state was chosen.
            const std::int64_t left = FreeCurrencyInterval + freeClaimTimestamp() - Utils::getSystemTimestamp();
            timer->SetTime(static_cast<float>(std::max<std::int64_t>(0, left)));
        }
}

void ShopRewardedVideoTileHandler::grant(int amount) {
    GameData* gd = GameData::Instance();
    if (!gd) return;
    if (IsFreeGems) gd->addGems(amount, grantSource(), true);
    else gd->addCoins(amount, grantSource(), true);
}

// Either grants the free pack at once or starts an ad, whose pack is granted later in
// onVideoResult.
void ShopRewardedVideoTileHandler::ClaimButtonClicked() {
    GameData* gd = GameData::Instance();
    if (!gd) return;
    // The fade can be up to half a second old, so it only stops clicks on a visibly blocked tile.
    // The times are compared again below.
    if (GameObject* fade = TileFade.get(); fade && fade->activeSelf()) return;
    const std::int64_t claim = freeClaimTimestamp();
    const std::int64_t now = Utils::getSystemTimestamp();
    if (claim + FreeCurrencyInterval < now) {
        // Read once, so the grant and the reported event carry the same number.
        const int amount = currencyAmount();
        grant(amount);
        SWRVE::EventBuilder parameters;
        parameters.AddParam("amount", amount);
        SWRVE::SendEvent(clickEvent(), parameters);
        freeClaimTimestamp(now);
        freeClaimedCount(freeClaimedCount() + 1);
        // Saved after the grant, time and count are all in the profile, so they are stored
        // together. The refresh then shows the new state without waiting for the routine.
        gd->savePlayerData();
        refreshState();
        return;
    }
    AdvertisementManager* ads = AdvertisementManager::Instance();
    if (claim == videoTimestamp() || !ads || !ads->HasRewardedVideo()) return;
    const std::map<std::string, std::string> where{{"where", analyticsPlacement()}};
    TWAppsFlyer::AppsFlyerIntegration::TrackEvent("ad_reward", where);
    TWAppsFlyer::AppsFlyerIntegration::TrackEvent("ad_show", where);
    // The callback holds a Ref and not the bare pointer, because the tile can be gone by the time
    // the ad ends.
    Ref<ShopRewardedVideoTileHandler> self(this);
    ads->ShowRewardedVideo(
        [self](bool watched) {
            if (ShopRewardedVideoTileHandler* tile = self.get()) tile->onVideoResult(watched);
        },
        adPlacement());
}

// Reports both outcomes, but only a watched ad grants a pack and moves the times.
void ShopRewardedVideoTileHandler::onVideoResult(bool watched) {
    SWRVE::EventBuilder parameters;
    parameters.AddParam("type", std::string("reward"));
    parameters.AddParam("placement", std::string(analyticsPlacement()));
    parameters.AddParam("success", watched ? 1 : 0);
    SWRVE::SendEvent("ads.watch", parameters);
    if (!watched) return;
    GameData* gd = GameData::Instance();
    if (!gd) return;
    grant(currencyAmount());
    // One reading for both times: currentState takes their equality as "video used". It also
    // restarts the day: a claim at 100000 and a video at 103600 put the next free pack after
    // 190000, not 186400.
    const std::int64_t now = Utils::getSystemTimestamp();
    freeClaimTimestamp(now);
    videoTimestamp(now);
    gd->savePlayerData();
    // A disabled tile is left alone; onEnable starts the routine, which draws the state first.
    if (isActiveAndEnabled()) refreshState();
}

} // namespace hm::game
