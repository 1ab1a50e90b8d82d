#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace hm::game {

// One road decoration beside a city tile.
class CityTileDecorationView : public Behaviour {
    HM_COMPONENT(CityTileDecorationView)

public:
    Ref<Image> image;

    // Shows the picture, mirrored when `flip`.
    void SetSprite(const std::string& sprite, bool flip);

protected:
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
