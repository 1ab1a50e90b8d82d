#pragma once

#include "engine/core/GameObject.h"
#include "game/core/GameData.h"
#include "game/services/SWRVE.h"

namespace hm::game {

// What every end-of-run event says of the hero's kit: the character, his melee weapon, how his
// ammunition went and what his kills were made with.
void addHeroKitAnalytics(SWRVE::EventBuilder& payload, const GameData& gd, const GameObject* hero);

} // namespace hm::game
