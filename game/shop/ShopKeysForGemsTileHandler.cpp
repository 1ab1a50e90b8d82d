/*
 * Trades gems for live-event keys from a single shop tile. At start the tile writes the item's key
 * count and gem price into its labels. The buy button then leads to ExchangeCurrency, which checks
 * the balance, spends the gems, adds the keys, asks for a save, reports the purchase and last of
 * all starts the flying icons. The profile is already changed by then, so the animation has no
 * part in the exchange itself.
 */
#include "game/shop/ShopKeysForGemsTileHandler.h"

#include <string>

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "game/core/GameCurrency.h"
#include "game/core/GameData.h"
#include "game/services/SWRVE.h"

namespace hm::game {

void ShopKeysForGemsTileHandler::awake() {
    if (!TransportHandler) TransportHandler = findObjectOfType<KeysToLeftbarTransportHandler>(true);
}

void ShopKeysForGemsTileHandler::start() {
    if (!ShopItem) return;
    if (Text* keys = KeysText.get()) keys->setText("x" + std::to_string(ShopItem->KeysAmount));
    if (Text* gems = GemsText.get()) gems->setText(std::to_string(ShopItem->GemsCost));
}

int ShopKeysForGemsTileHandler::flyingCount(const hm::game::ShopItem& item) {
    // KEYS_ALL adds KeysAmount of three kinds, so an amount of 5 sends 15 icons, while a single
    // kind sends 5.
    return item.KeysType == CurrencyKeyDropdown::KEYS_ALL ? 3 * item.KeysAmount : item.KeysAmount;
}

void ShopKeysForGemsTileHandler::ExchangeCurrency() {
    GameData* gd = GameData::Instance();
    hm::game::ShopItem* item = ShopItem.get();
    if (!gd || !item) {
        Debug::logError("ShopKeysForGemsTileHandler: no profile or item on " + gameObject()->name());
        return;
    }
    const int gems = gd->getGems();
    // With 30 gems and a price of 50 the shortfall reported is 20, and the return comes before the
    // profile is touched.
    if (gems < item->GemsCost) {
        gd->notEnoughGemsForPurchase(item->GemsCost - gems);
        return;
    }
    gd->spendGems(item->GemsCost);
    switch (item->KeysType) {
        case CurrencyKeyDropdown::KEYS_A: gd->addKeys(GameCurrency::KEYS_A, item->KeysAmount, "Exchange", true); break;
        case CurrencyKeyDropdown::KEYS_B: gd->addKeys(GameCurrency::KEYS_B, item->KeysAmount, "Exchange", true); break;
        case CurrencyKeyDropdown::KEYS_C: gd->addKeys(GameCurrency::KEYS_C, item->KeysAmount, "Exchange", true); break;
        case CurrencyKeyDropdown::KEYS_ALL:
            for (GameCurrency kind : {GameCurrency::KEYS_A, GameCurrency::KEYS_B, GameCurrency::KEYS_C})
                gd->addKeys(kind, item->KeysAmount, "Exchange", true);
            break;
    }
    const int flying = flyingCount(*item);
    gd->savePlayerData();
    SWRVE::SendPurchase(item->Name, "HC", item->GemsCost, 1);
    // Without a transport handler the exchange still stands and just the animation is left out.
    if (KeysToLeftbarTransportHandler* transport = TransportHandler.get()) {
        transport->SetFlyingPrefabs(FlyigKeyPrefabs);
        if (Text* keys = KeysText.get()) transport->SetTransportSourcePosition(keys->transform());
        transport->SetNumberOfElements(flying);
        transport->Animate(flying);
    }
}

} // namespace hm::game
