#pragma once

#include <string>

#include "engine/core/Resources.h"
#include "engine/text/Json.h"

namespace hm::game {

// The spread pattern of a weapon that fires several projectiles at once, held by its weapon row.
// Only the reference exists so far; the pattern's values arrive with the guns that read them.
class WeaponsAttributes : public DataAsset {
public:
    bool loadFromJson(const std::string& json) override { return Json::parse(json).has_value(); }
};

} // namespace hm::game
