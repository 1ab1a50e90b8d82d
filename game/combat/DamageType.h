#pragma once

#include <cstdint>

#include "engine/text/Fields.h"

namespace hm::game {

// The kind of a hit: picks the floating-number colour, the status effects and the resistances.
enum class DamageType : std::int32_t {
    TYPE_DEFAULT = 0,
    TYPE_CRITICAL = 1,
    TYPE_FIRE = 2,
    TYPE_ELECTRIC = 3,
    TYPE_POISON = 4,
    TYPE_HEAL = 5,
    TYPE_CHARGE = 6,
    TYPE_AOE = 7,
};

} // namespace hm::game

HM_ENUM_NAMES(hm::game::DamageType, TYPE_DEFAULT, TYPE_CRITICAL, TYPE_FIRE, TYPE_ELECTRIC, TYPE_POISON, TYPE_HEAL,
              TYPE_CHARGE, TYPE_AOE)
