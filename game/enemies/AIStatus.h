#pragma once

namespace hm::game {

// What the marker over an enemy's head can show.
enum class AIStatus { NONE = 0, ATTENTION = 1, CHASE = 2, ALERT = 3 };

} // namespace hm::game
