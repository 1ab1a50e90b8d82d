#include "game/shop/ShopTileOffer.h"

#include "game/core/GameData.h"
#include "game/core/Utils.h"

namespace hm::game {

bool ShopTileOffer::IsNotificationActive() {
    GameData* data = GameData::Instance();
    if (!data) return false;
    const std::int64_t offer = customOffer ? data->CustomOfferTimestamp() : data->SpecialOfferTimestamp();
    const std::int64_t acknowledged =
        customOffer ? data->CustomOfferNotificationTimestamp() : data->SpecialOfferNotificationTimestamp();
    return offer + Duration - Utils::getSystemTimestamp() <= 0 || offer != acknowledged;
}

} // namespace hm::game
