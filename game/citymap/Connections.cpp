/*
 * Turns the connections of a level piece into text: the member ToString joins the four sides, and
 * the free toString names each one.
 */
#include "game/citymap/Connections.h"

namespace hm::game {

std::string toString(PieceConnection connection) {
    switch (connection) {
        case PieceConnection::NONE: return "NONE";
        case PieceConnection::OPEN: return "OPEN";
        case PieceConnection::MIDDLE_LEFT: return "MIDDLE_LEFT";
        case PieceConnection::MIDDLE_RIGHT: return "MIDDLE_RIGHT";
        case PieceConnection::CLOSED: return "CLOSED";
        case PieceConnection::COUNT: return "COUNT";
    }
    // Reached only by a value outside the enumerators, so 42 gives "42".
    return std::to_string(static_cast<int>(connection));
}

std::string Connections::ToString() const {
    return "Connections:[TOP:" + toString(top) + ", RIGHT:" + toString(right) + ", LEFT:" + toString(left) + ", BOTTOM:" + toString(bottom) +
           "]";
}

} // namespace hm::game
