#pragma once

#include <memory>

namespace hm {
class Material;
}

namespace hm::game {

// Fresh copies of the two interface materials of the map screens: "SpritesGrayedOut" for what cannot be played
// and "SpritesDefault" for the rest. An authored resource of that name wins; without one the
// engine's greyscale and default interface shaders stand in.
class MapMaterials {
public:
    static std::shared_ptr<Material> grayedOut();
    static std::shared_ptr<Material> colored();
};

} // namespace hm::game
