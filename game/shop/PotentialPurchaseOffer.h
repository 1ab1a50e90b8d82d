#pragma once

#include <string>

#include "game/shop/ShopOffer.h"

namespace hm::game {

// The offer a running (or reported) purchase grants, with the full product id being bought.
struct PotentialPurchaseOffer {
    ShopOffer Offer;
    std::string Id;
};

} // namespace hm::game
