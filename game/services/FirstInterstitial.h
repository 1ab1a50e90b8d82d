#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace hm::game {

// Shows at most one interstitial per run of the application: in the main menu, in the first moment
// after it loaded, when an ad is ready. Payers, players before the end of the tutorial and players
// below the remote session minimum never get it. Remote rules: resource "AdsInterstitial".
class FirstInterstitial : public Behaviour {
    HM_COMPONENT(FirstInterstitial)

public:
    // Set once the menu interstitial was requested; never cleared during the run.
    static inline bool interstitialShown = false;

    // Whether the back end knows the player's country yet; the back-end manager's answer unless a
    // test sets its own.
    static inline std::function<bool()> CountryCodeCheck;

    float MaximumTimeToShow = 1;
    std::string SceneToShowIn = "MainMenu";

    int freqCapOverall = 10;
    bool menuActive = true;
    int menuActiveAfterSessions = 0;
    bool wasResourcesLoaded = false;

    static void resetForTests() {
        interstitialShown = false;
        CountryCodeCheck = nullptr;
    }

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void OnSceneLoaded(Scene scene, LoadSceneMode mode);
    void LoadResources();
    static bool countryCodeAvailable();

    int _sceneLoadedId = 0;
};

} // namespace hm::game
