#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "game/liveevents/BoardHandler.h"
#include "game/liveevents/LiveEventFailScreenController.h"
#include "game/liveevents/LiveEventSuccessScreenController.h"

namespace hm::content {

// A board view under `parent` at `position` of `size`: the masked, scrolling rows (from a row
// template and a separator template) on the left, the rewards column on the right, the scroll
// hints, the request indicator and the tournament-over line.
game::BoardHandler* buildBoard(Transform* parent, const std::string& name, Vector2 position, Vector2 size);

namespace game_scene {

// The live-event run's success screen: the victory banner, the reward step and the leaderboard
// step with its two boards and the score submission.
game::LiveEventSuccessScreenController* buildLiveEventSuccessScreen(Transform* canvas);
// The live-event run's failure screen with its revive offers.
game::LiveEventFailScreenController* buildLiveEventFailScreen(Transform* canvas);

} // namespace game_scene
} // namespace hm::content
