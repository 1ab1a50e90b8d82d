/*
 * Writes the item's coin amount once at start, so later changes are not shown.
 */
#include "game/shop/ShopOfferCurrencyAmount.h"

#include <string>

#include "engine/ui/Text.h"

namespace hm::game {

void ShopOfferCurrencyAmount::start() {
    if (!ShopItem) return;
    if (auto* text = getComponent<Text>()) text->setText(std::to_string(ShopItem->CoinsAmount));
}

} // namespace hm::game
