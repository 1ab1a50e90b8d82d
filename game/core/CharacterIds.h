/*
 * Numbers the playable characters from 0 to 4, with -1 for none, and lists their names so that
 * configuration rows can give an id as text.
 */
#pragma once

#include <cstdint>

#include "engine/text/Fields.h"

namespace hm::game {

enum class CharacterIds : std::int32_t {
    CHARACTER_NONE = -1,
    CHARACTER_ASSAULT_RIFLE = 0,
    CHARACTER_FLAMETHROWER = 1,
    CHARACTER_SHOTGUN = 2,
    CHARACTER_GRENADE_LAUNCHER = 3,
    CHARACTER_MACHINE_GUN = 4,
};

} // namespace hm::game

HM_ENUM_NAMES(hm::game::CharacterIds, CHARACTER_NONE, CHARACTER_ASSAULT_RIFLE, CHARACTER_FLAMETHROWER, CHARACTER_SHOTGUN,
              CHARACTER_GRENADE_LAUNCHER, CHARACTER_MACHINE_GUN)
