/*
 * Gives the three control schemes fixed 32-bit values; the name list below has to match the
 * enumerators.
 */
#pragma once

#include <cstdint>

#include "engine/text/Fields.h"

namespace hm::game {

enum class ControlsType : std::int32_t {
    CONTROLS_TAP = 0,
    CONTROLS_STICK_ATTACK_BUTTON = 1,
    CONTROLS_STICK_AUTO_ATTACK = 2,
};

} // namespace hm::game

HM_ENUM_NAMES(hm::game::ControlsType, CONTROLS_TAP, CONTROLS_STICK_ATTACK_BUTTON, CONTROLS_STICK_AUTO_ATTACK)
