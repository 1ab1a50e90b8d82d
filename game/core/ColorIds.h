#pragma once

#include <cstdint>

#include "engine/text/Fields.h"

namespace hm::game {

// Named colours of the interface (rarity frames, price and state texts, trophy tiers).
enum class ColorIds : std::int32_t {
    COLOR_COMMON = 0,
    COLOR_RARE = 1,
    COLOR_EPIC = 2,
    COLOR_GALACTIC = 3,
    COLOR_DEFAULT = 4,
    COLOR_FULL = 5,
    COLOR_ERROR = 6,
    COLOR_EQUIP = 7,
    COLOR_UNEQUIP = 8,
    COLOR_PRICE = 9,
    COLOR_COMPLETED = 10,
    COLOR_TROPHY_BRONZE = 11,
    COLOR_TROPHY_SILVER = 12,
    COLOR_TROPHY_GOLD = 13,
};

} // namespace hm::game

HM_ENUM_NAMES(hm::game::ColorIds, COLOR_COMMON, COLOR_RARE, COLOR_EPIC, COLOR_GALACTIC, COLOR_DEFAULT, COLOR_FULL,
              COLOR_ERROR, COLOR_EQUIP, COLOR_UNEQUIP, COLOR_PRICE, COLOR_COMPLETED, COLOR_TROPHY_BRONZE,
              COLOR_TROPHY_SILVER, COLOR_TROPHY_GOLD)
