#pragma once

#include <cstdint>

#include "engine/text/Fields.h"

namespace hm::game {

// The key kind a keys-for-gems tile sells.
enum class CurrencyKeyDropdown : std::int32_t { KEYS_A = 0, KEYS_B = 1, KEYS_C = 2, KEYS_ALL = 3 };

} // namespace hm::game

HM_ENUM_NAMES(hm::game::CurrencyKeyDropdown, KEYS_A, KEYS_B, KEYS_C, KEYS_ALL)
