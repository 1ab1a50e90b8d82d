#pragma once

#include "engine/core/Ref.h"
#include "game/liveevents/ChallengeDisplay.h"

namespace hm::game {

class SingleChallenge;

// The challenge rush's record of one slot. Taken while it shows a challenge and while it still
// plays that challenge's end look.
struct ChallengeDisplayContainer {
    Ref<::hm::game::ChallengeDisplay> ChallengeDisplay;
    bool IsTaken = false;
    // Owned by the mode's challenge list; only for the length of a placement.
    SingleChallenge* Challenge = nullptr;
};

} // namespace hm::game
