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
    // The special enemies' weapons.
    ENEMY_SPIT = 20,
    ENEMY_MECH_GUN = 21,
    ENEMY_LAVA_BALL = 22,
    SCRAP_SWORD = 100,
    BASEBALL_BAT = 101,
    ENEMY_BITE = 150,
    ENEMY_HEAVY_CLAWS = 151,
    ENEMY_PLANT_JAWS = 152,
};

} // namespace hm::game

HM_ENUM_NAMES(hm::game::WeaponIds, NOT_SET, ASSAULT_RIFLE, FLAMETHROWER, SHOTGUN, GRENADE_LAUNCHER, MACHINE_GUN,
              WEAPON_TURRET_BASIC, ENEMY_SPIT, ENEMY_MECH_GUN, ENEMY_LAVA_BALL, SCRAP_SWORD, BASEBALL_BAT, ENEMY_BITE,
              ENEMY_HEAVY_CLAWS, ENEMY_PLANT_JAWS)
