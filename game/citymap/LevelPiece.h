#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/citymap/Connections.h"

namespace hm::game {

// An authored piece of a level built from pieces: its size in cells and the connection on each
// side. Nothing reads the fields at run time; a piece's presence marks its object as ground.
class LevelPiece : public Component {
    HM_COMPONENT(LevelPiece)

public:
    int width = 0;
    int height = 0;
    bool destroyOldPiece = true;
    Connections connections;
    std::vector<Connections> rotatedConnections;
    int x = 0;
    int y = 0;
    std::vector<int> possibleRotations;
};

} // namespace hm::game
