#pragma once

namespace hm::game {

// The rule that may show an interstitial when the player comes back from a mission. Only its
// request flag exists so far: the scene transition from "Game" to "MainMenu" sets it.
class BackFromGameplayInterstitial {
public:
    BackFromGameplayInterstitial() = delete;

    static inline bool RequestShow = false;
};

} // namespace hm::game
