#pragma once

#include <cstdint>

#include "engine/text/Fields.h"

namespace hm::game {

// Guns, the turret's gun and melee weapons. Melee weapons take 100 and above, so a kill record can
// tell a melee kill by the number alone.
enum class WeaponIds : std::int32_t {
    NOT_SET = -1,
    ASSAULT_RIFLE = 0,
    FLAMETHROWER = 1,
    SHOTGUN = 2,
    GRENADE_LAUNCHER = 3,
    MACHINE_GUN = 4,
    WEAPON_TURRET_BASIC = 8,
    SCRAP_SWORD = 100,
    BASEBALL_BAT = 101,
};

} // namespace hm::game

HM_ENUM_NAMES(hm::game::WeaponIds, NOT_SET, ASSAULT_RIFLE, FLAMETHROWER, SHOTGUN, GRENADE_LAUNCHER, MACHINE_GUN,
              WEAPON_TURRET_BASIC, SCRAP_SWORD, BASEBALL_BAT)
