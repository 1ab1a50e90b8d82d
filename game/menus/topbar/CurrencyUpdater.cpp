/*
 * Polls the coin balance each frame and rewrites the label only when the number differs from the
 * last one seen.
 */
#include "game/menus/topbar/CurrencyUpdater.h"

#include "game/core/GameData.h"
#include "game/core/NumberToStringPool.h"

namespace hm::game {

void CurrencyUpdater::update() {
    GameData* data = GameData::Instance();
    if (!data) return;
    const int coins = data->getCoins();
    if (coins == _coinsValue) return;
    _coinsValue = coins;
    // A negative balance bypasses the pool, which is indexed by the amount itself.
    if (Text* label = coinsText.get()) label->setText(coins >= 0 ? NumberToStringPool::Get()[coins] : std::to_string(coins));
}

} // namespace hm::game
