#pragma once

#include <cstdint>

#include "engine/text/Fields.h"

namespace hm::game {

// The side an actor or a projectile is on; targeting, explosions and projectiles tell friend from
// foe by it.
enum class HealthType : std::int32_t {
    TYPE_NONE = 0,
    TYPE_HOSTILE = 1,
    TYPE_NEUTRAL = 2,
    TYPE_FRIENDLY = 3,
};

} // namespace hm::game

HM_ENUM_NAMES(hm::game::HealthType, TYPE_NONE, TYPE_HOSTILE, TYPE_NEUTRAL, TYPE_FRIENDLY)
