#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"

namespace hm::game {
class TutorialHandHandler;
class TutorialManager;
}

namespace hm::content {

// The pointing hand of the tutorials on `handCanvas` (a canvas of its own, drawn above whatever a
// tutorial lifts over the fade): a finger whose tip is the hand root's point, the palm and a ring
// that pulses where it taps.
game::TutorialHandHandler* buildTutorialHand(Transform* handCanvas);

// How big the hint box is. The tutorials place it in multiples of `hintSize`, so a screen whose
// targets sit close to its edges needs a smaller box than the mission's; `backgroundSize` is the
// drawn box around it.
struct TutorialHintLayout {
    Vector2 hintSize{620, 150};
    Vector2 backgroundSize{620, 150};
    Vector2 textSize{460, 130};
    float textX = 60;
    float robotX = -250;
    float robotSize = 110;
    float robotImageSize = 90;
    int fontSize = 26;
    // Whether a press on the hint's text stops there instead of reaching the fade below it.
    bool textTakesPresses = true;
};

// The overlay of a scene's tutorials under `canvas`: a fade that swallows presses, the robot's
// hint box with its typewriter, and `hand`. Fade and hint box start switched off.
game::TutorialManager* buildTutorialOverlay(Transform* canvas, game::TutorialHandHandler* hand,
                                            const TutorialHintLayout& layout = {});

} // namespace hm::content
