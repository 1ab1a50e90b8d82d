#pragma once

#include <cstdint>

namespace hm::game {

// The shop tile that pays free gems or coins for a rewarded video. So far only the period between
// claims, which the shop's badges read; the tile itself arrives with the shop.
class ShopRewardedVideoTileHandler {
public:
    static constexpr std::int64_t FreeCurrencyInterval = 86400;
};

} // namespace hm::game
