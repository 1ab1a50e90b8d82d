#pragma once

#include <cstdint>

#include "engine/text/Fields.h"

namespace hm::game {

// One row of the coin-drop table: from PlayerLevel on, the relative weights with which a dropped
// coin is small, medium or large.
struct CoinsValueAtPlayerLevel {
    std::int32_t PlayerLevel = 0;
    float SmallCoinFrequency = 0.0f;
    float MediumCoinFrequency = 0.0f;
    float LargeCoinFrequency = 0.0f;

    HM_FIELDS(PlayerLevel, SmallCoinFrequency, MediumCoinFrequency, LargeCoinFrequency)
};

} // namespace hm::game
