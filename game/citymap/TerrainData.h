#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace hm::game {

// The settings record of one streamed terrain tile: resolutions, size and the splat textures.
struct TerrainData {
    int detailResolution = 0;
    int detailResolutionPerPatch = 8;
    int heightmapResolution = 33;
    int alphamapResolution = 16;
    int baseMapResolution = 16;
    Vector3 size;
    std::vector<std::string> splatTextures;

    friend bool operator==(const TerrainData&, const TerrainData&) = default;
};

} // namespace hm::game
