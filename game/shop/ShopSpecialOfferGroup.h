#pragma once

#include <string>
#include <vector>

#include "game/shop/ShopOffer.h"

namespace hm::game {

// One price band of special offers: its product suffix, the least offer value in cents that falls
// in it, and the offers that do.
struct ShopSpecialOfferGroup {
    std::string TransactionIdSuffix;
    int ThresholdValue = 0;
    std::vector<ShopOffer> AvailableSpecialOffers;
};

} // namespace hm::game
