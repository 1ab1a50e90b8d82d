#pragma once

#include <string>

#include "engine/core/Resources.h"
#include "engine/math/Color.h"

namespace hm::game {

// A named colour a designer can share between templates: {"Value": "#RRGGBB[AA]"} or [r, g, b, a].
class ColorVariable : public DataAsset {
public:
    Color Value = Color::white();

    bool loadFromJson(const std::string& json) override;
};

} // namespace hm::game
