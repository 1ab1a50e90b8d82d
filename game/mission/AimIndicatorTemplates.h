#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"

namespace hm::game::aim_indicator_templates {

// Builders for the aim-indicator templates the weapon rows name (aimIndicatorPrefabPath). Each
// creates its objects in the template being built and returns the root. The sprites lie flat on
// the ground (the sprite's plane turned onto x-z) and start invisible (alpha 0).

// A strip in front of the hero: root `name` (AimIndicatorRanged) -> "Wrapper" (stretched along z
// to the indicator's length) -> "Sprite" (a unit-long quad from the hero forward, `width` wide).
// `spriteName` names a sprite of the generated atlas ("AimIndicator" by default).
GameObject* buildRanged(const std::string& name, Color targetAimColor, float width = 0.6f,
                        const std::string& spriteName = "AimIndicator");

// The landing marker of a thrown skill: root `name` (AimIndicatorSkill) -> "Wrapper" -> "Sprite"
// (a `markerSize` wide circle), plus `dots` inactive trajectory dots.
GameObject* buildSkill(const std::string& name, int dots = 10, float markerSize = 2.0f);

} // namespace hm::game::aim_indicator_templates
