#pragma once

#include <cstdint>

namespace hm::game {

// The configuration tables' id enumerations a skill names. Their values and names live with the
// tables; skill data only stores and passes them on, so the declarations here are enough.
// RarityIds: COMMON 0, RARE 1, EPIC 2, GALACTIC 3. WeaponIds: NOT_SET -1, ASSAULT_RIFLE 0,
// FLAMETHROWER 1, SHOTGUN 2, GRENADE_LAUNCHER 3, MACHINE_GUN 4, ...
enum class RarityIds : std::int32_t;
enum class WeaponIds : std::int32_t;

} // namespace hm::game
