/*
 * Shows what a shop item costs in gems and pays in coins, and on the buy press trades one for the
 * other in the player's profile, which is then saved and reported.
 */
#include "game/shop/ShopCoinsForGemsTileHandler.h"

#include <string>

#include "engine/app/Debug.h"
#include "game/core/GameData.h"
#include "game/services/SWRVE.h"

namespace hm::game {

void ShopCoinsForGemsTileHandler::start() {
    if (!ShopItem) return;
    if (Text* coins = CoinsText.get()) coins->setText(std::to_string(ShopItem->CoinsAmount));
    if (Text* gems = GemsText.get()) gems->setText(std::to_string(ShopItem->GemsCost));
}

void ShopCoinsForGemsTileHandler::ExchangeCurrency() {
    GameData* gd = GameData::Instance();
    hm::game::ShopItem* item = ShopItem.get();
    if (!gd || !item) {
        Debug::logError("ShopCoinsForGemsTileHandler: no profile or item on " + gameObject()->name());
        return;
    }
    const int gems = gd->getGems();
    if (gems < item->GemsCost) {
        // Passes the missing part and not the price: with 50 gems and a cost of 80 it is 30.
        gd->notEnoughGemsForPurchase(item->GemsCost - gems);
        return;
    }
    gd->spendGems(item->GemsCost);
    gd->addCoins(item->CoinsAmount, "Exchange", true);
    gd->savePlayerData();
    SWRVE::SendPurchase(item->Name, "HC", item->GemsCost, 1);
}

} // namespace hm::game
