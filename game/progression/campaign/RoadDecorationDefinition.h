#pragma once

#include <string>

#include "engine/core/JsonDataAsset.h"

namespace hm::game {

// A picture placed on one of the decoration positions around a city tile.
class RoadDecorationDefinition : public JsonDataAsset<RoadDecorationDefinition> {
public:
    std::string image;  // sprite name
    // Mirrored horizontally on positions 4 to 6.
    bool flipWhenOnSide = false;
    // The path this asset loads from again after the campaign released it.
    std::string resourcePath;

    HM_FIELDS(image, flipWhenOnSide, resourcePath)
};

} // namespace hm::game
