#pragma once

#include "game/services/MenuInterstitialRule.h"

namespace hm::game {

// May show an interstitial when the player comes back from a mission to the main menu: on every
// N-th menu load of the run, in the first moment after it loaded, once the days after the first
// opening of the game have passed. Payers and players before the end of the tutorial never get it.
// Remote rules: resource "AdsInterstitial". It lives on a persistent object and hears every scene
// load, switching itself on in the menu and off elsewhere.
class BackFromGameplayInterstitial : public MenuInterstitialRule {
    HM_COMPONENT(BackFromGameplayInterstitial)

public:
    // Set by the scene transition from "Game" to "MainMenu"; cleared when the rule decides.
    static inline bool RequestShow = false;
    // "MainMenu" loads in this run of the application.
    static inline int tryCount = 0;

    bool afterGameplayActive = true;
    int afterGameplayFreqCap = 10;
    int afterGameplayActiveAfterSessions = 1;
    int afterGameplayDisplayEachRuns = 1;
    int afterGameplayFirstSessionActivateAfter = 0;
    float scriptTimeSinceLevelLoad = 0;
    bool RequestLoadInterstitial = false;

    static void resetForTests() {
        CountryCodeCheck = nullptr;
        RequestShow = false;
        tryCount = 0;
    }

protected:
    void update() override;
    void OnSceneLoaded(Scene scene, LoadSceneMode mode) override;

private:
    void LoadResources();
};

} // namespace hm::game
