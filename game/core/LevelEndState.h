#pragma once

#include <cstdint>

#include "engine/text/Fields.h"

namespace hm::game {

// How the current mission run ended (or STATE_NONE while it has not).
enum class LevelEndState : std::int32_t {
    STATE_NONE = 0,
    STATE_FAILED = 1,
    STATE_CANCELLED = 2,
    STATE_SUCCESS = 3,
};

} // namespace hm::game

HM_ENUM_NAMES(hm::game::LevelEndState, STATE_NONE, STATE_FAILED, STATE_CANCELLED, STATE_SUCCESS)
