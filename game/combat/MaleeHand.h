#pragma once

#include <cstdint>

namespace hm::game {

// Which of the hero's hands holds the melee super-attack's item.
enum class MaleeHand : std::int32_t { Left = 0, Right = 1, Both = 2, None = 3 };

} // namespace hm::game
