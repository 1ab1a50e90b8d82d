#pragma once

#include <cstdint>

#include "engine/text/Fields.h"

namespace hm::game {

// Gear placed from the three skill slots; NONE is an empty slot.
enum class EquipmentIds : std::int32_t {
    NONE = -1,
    GRENADE = 0,
    TURRET = 1,
    HEALTH_PACK = 2,
    MINEFIELD = 3,
    ORBITAL_STRIKE = 4,
    STIMPACK = 5,
    DECOY = 6,
};

} // namespace hm::game

HM_ENUM_NAMES(hm::game::EquipmentIds, NONE, GRENADE, TURRET, HEALTH_PACK, MINEFIELD, ORBITAL_STRIKE, STIMPACK, DECOY)
