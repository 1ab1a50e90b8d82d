#pragma once

#include <string>

namespace hm::game {

// The kind of connection on one side of an authored level piece.
enum class PieceConnection : int { NONE = 0, OPEN = 1, MIDDLE_LEFT = 2, MIDDLE_RIGHT = 3, CLOSED = 4, COUNT = 5 };

// The enumeration name ("OPEN", "MIDDLE_LEFT" ...).
std::string toString(PieceConnection connection);

} // namespace hm::game
