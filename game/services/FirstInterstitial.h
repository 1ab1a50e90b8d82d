#pragma once

#include "game/services/MenuInterstitialRule.h"

namespace hm::game {

// Shows at most one interstitial per run of the application: in the main menu, in the first moment
// after it loaded, when an ad is ready. Payers, players before the end of the tutorial and players
// below the remote session minimum never get it. Remote rules: resource "AdsInterstitial".
class FirstInterstitial : public MenuInterstitialRule {
    HM_COMPONENT(FirstInterstitial)

public:
    // Set once the menu interstitial was requested; never cleared during the run.
    static inline bool interstitialShown = false;

    int freqCapOverall = 10;
    bool menuActive = true;
    int menuActiveAfterSessions = 0;

    static void resetForTests() {
        interstitialShown = false;
        CountryCodeCheck = nullptr;
    }

protected:
    void update() override;

private:
    void LoadResources();
};

} // namespace hm::game
