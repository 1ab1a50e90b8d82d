/*
 * Fills in the icon and the plain number in one call, skipping whichever of the two is not
 * assigned.
 */
#include "game/menus/topbar/CurrencyDisplay.h"

namespace hm::game {

void CurrencyDisplay::SetDisplayedCurrency(const std::string& currencyID, int currencyAmount) {
    if (Image* icon = Icon.get()) icon->setSprite(currencyID == "HC" ? HCSprite : SCSprite);
    if (Text* amount = AmountText.get()) amount->setText(std::to_string(currencyAmount));
}

} // namespace hm::game
