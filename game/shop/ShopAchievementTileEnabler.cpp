/*
 * Decides on each enabling whether the achievement tile is shown, using the offer name and seen
 * list in GameData.
 */
#include "game/shop/ShopAchievementTileEnabler.h"

#include <algorithm>

#include "game/core/GameData.h"
#include "game/shop/ShopAchievementOfferTileHandler.h"

namespace hm::game {

void ShopAchievementTileEnabler::onEnable() {
    ShopAchievementOfferTileHandler* tile = ShopAchievementTile.get();
    GameData* gd = GameData::Instance();
    if (!tile || !gd) return;
    std::string offerName = gd->CurrentlyDisplayedAchievementOffer();
    const auto& seen = gd->GetSeenSpecialOfferIds();
    // A name already in the seen list is dropped from GameData too, so that a finished offer does
    // not count as current again.
    if (!offerName.empty() && std::find(seen.begin(), seen.end(), offerName) != seen.end()) {
        gd->CurrentlyDisplayedAchievementOffer("");
        offerName.clear();
    }
    if (offerName.empty()) tile->Hide();
    else tile->Show(offerName);
}

} // namespace hm::game
