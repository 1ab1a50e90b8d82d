#pragma once

#include <cstdint>

#include "engine/text/Fields.h"

namespace hm::game {

// Card rarities; every card has one, so there is no value for none.
enum class RarityIds : std::int32_t {
    COMMON = 0,
    RARE = 1,
    EPIC = 2,
    GALACTIC = 3,
};

} // namespace hm::game

HM_ENUM_NAMES(hm::game::RarityIds, COMMON, RARE, EPIC, GALACTIC)
