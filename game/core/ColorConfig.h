#pragma once

#include "game/core/ColorSpecs.h"
#include "game/core/ListConfig.h"

namespace hm::game {

// The interface's named colours. No pools.
class ColorConfig : public ListConfig<ColorConfig, ColorSpecs, ColorIds> {
    HM_COMPONENT(ColorConfig)

public:
    static constexpr const char* idTypeName = "ColorIds";
};

} // namespace hm::game
