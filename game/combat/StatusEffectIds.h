#pragma once

#include <cstdint>

#include "engine/text/Fields.h"

namespace hm::game {

// The kinds of status effect an actor can suffer. Stunned, staggered and frozen stop the actor.
enum class StatusEffectIds : std::int32_t {
    STATUS_NONE = -1,
    STATUS_BURNING = 0,
    STATUS_STUNNED = 1,
    STATUS_POISONED = 2,
    STATUS_STAGGERED = 3,
    STATUS_FROZEN = 4,
};

} // namespace hm::game

HM_ENUM_NAMES(hm::game::StatusEffectIds, STATUS_NONE, STATUS_BURNING, STATUS_STUNNED, STATUS_POISONED,
              STATUS_STAGGERED, STATUS_FROZEN)
