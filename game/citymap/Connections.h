#pragma once

#include <string>

#include "game/citymap/PieceConnection.h"

namespace hm::game {

// The connection on each side of a level piece.
struct Connections {
    PieceConnection top = PieceConnection::NONE;
    PieceConnection right = PieceConnection::NONE;
    PieceConnection left = PieceConnection::NONE;
    PieceConnection bottom = PieceConnection::NONE;

    // "Connections:[TOP:OPEN, RIGHT:NONE, LEFT:NONE, BOTTOM:CLOSED]".
    std::string ToString() const;
};

} // namespace hm::game
