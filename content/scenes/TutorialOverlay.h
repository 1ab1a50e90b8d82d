#pragma once

#include "engine/core/Transform.h"

namespace hm::game {
class TutorialHandHandler;
class TutorialManager;
} // namespace hm::game

namespace hm::content {

// The pointing hand on a canvas of its own: a finger whose tip is the hand root's point, the palm
// below it and a ring that pulses where it taps. The handler sits on the canvas's object.
game::TutorialHandHandler* buildTutorialHand(Transform* handCanvas);
// The tutorial overlay: a fade that swallows presses, the robot's hint box and the hand. The
// fade and the hint box are built switched off.
game::TutorialManager* buildTutorialOverlay(Transform* canvas, game::TutorialHandHandler* hand);

} // namespace hm::content
