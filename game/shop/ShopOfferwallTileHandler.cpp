/*
 * Runs a daily coin giveaway: the claim time in the profile decides on each frame whether the tile
 * invites a claim or counts down, and the button tests the same time again before paying. The
 * amount comes from a remotely refreshed table, looked up by player level through a row cache.
 */
#include "game/shop/ShopOfferwallTileHandler.h"

#include <string>

#include "engine/core/SceneManager.h"
#include "game/core/GameData.h"
#include "game/core/Utils.h"
#include "game/services/SWRVE.h"

namespace hm::game {

void ShopOfferwallTileHandler::updateVariables() {
    // A remembered row belongs to the old table.
    if (FreeCoinsRewardScalling::refreshFromRemote(RewardsScalling)) _rows.clear();
}

// Without a profile level 1 is used. A negative result means no row fits, which coinsAmount turns
// into 0.
int ShopOfferwallTileHandler::getScallingIndex() {
    const GameData* gd = GameData::Instance();
    return _rows.lookUp(RewardsScalling, gd ? gd->getPlayerLevel() : 1);
}

int ShopOfferwallTileHandler::coinsAmount() {
    const int row = getScallingIndex();
    return row >= 0 ? RewardsScalling[static_cast<std::size_t>(row)].CoinsAmount : 0;
}

void ShopOfferwallTileHandler::onEnable() {
    // Refreshed first so that the text shows the amount from the current table.
    updateVariables();
    if (Text* amount = CurrencyAmountText.get()) amount->setText(std::to_string(coinsAmount()));
    // Enabling can happen many times, so the flag keeps the handler from being added twice. It
    // stays registered while the tile is disabled.
    if (!_sceneRegistered) {
        SceneManager::activeSceneChanged().add(this, &ShopOfferwallTileHandler::onActiveSceneChanged);
        _sceneRegistered = true;
    }
}

void ShopOfferwallTileHandler::onDestroy() {
    if (_sceneRegistered) SceneManager::activeSceneChanged().remove(this, &ShopOfferwallTileHandler::onActiveSceneChanged);
    _sceneRegistered = false;
}

void ShopOfferwallTileHandler::update() {
    const GameData* gd = GameData::Instance();
    if (!gd) return;
    const std::int64_t claim = gd->ShopFreeCoinsClaimTimestamp();
    const std::int64_t now = Utils::getSystemTimestamp();
    if (GameObject* more = MoreText.get()) more->setActive(false);
    if (Text* amount = CurrencyAmountText.get()) amount->gameObject()->setActive(true);
    // The comparison is strict: a claim at 1000 is still waiting at 87400 and open at 87401.
    if (claim + FreeCurrencyInterval < now) {
        if (GameObject* claimText = ClaimText.get()) claimText->setActive(true);
        if (GameObject* fade = FreeCoinsTimerFade.get()) fade->setActive(false);
        return;
    }
    if (GameObject* fade = FreeCoinsTimerFade.get()) fade->setActive(true);
    if (Text* timer = FreeCoinsTimerText.get()) timer->setText(Utils::timeInSecondsToHMS(claim + FreeCurrencyInterval - now, false));
}

void ShopOfferwallTileHandler::ClaimButtonClicked() {
    GameData* gd = GameData::Instance();
    if (!gd) return;
    const std::int64_t now = Utils::getSystemTimestamp();
    // The exact opposite of the test in update, so a press during the countdown pays nothing.
    if (gd->ShopFreeCoinsClaimTimestamp() + FreeCurrencyInterval >= now) return;
    const int amount = coinsAmount();
    gd->addCoins(amount, "FreeCoins", true);
    gd->ShopFreeCoinsClaimTimestamp(now);
    gd->ShopFreeCoinsClaimedCount(gd->ShopFreeCoinsClaimedCount() + 1);
    // Saved after coins, time and count are all set, so they are stored together.
    gd->savePlayerData();
    SWRVE::EventBuilder parameters;
    parameters.AddParam("amount", amount);
    SWRVE::SendEvent("shop.clickFreeCoins", parameters);
}

} // namespace hm::game
