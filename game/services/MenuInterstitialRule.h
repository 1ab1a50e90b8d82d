#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace hm::game {

class AdvertisementManager;

// What the rules that may show an interstitial as the main menu comes up share: the scene and the
// first moment after its load they show in, the wait for the player's country and the remote rules
// before they decide, the hearing of every scene load, and the reports of a shown interstitial.
class MenuInterstitialRule : public Behaviour {
public:
    // Whether the back end knows the player's country yet; the back-end manager's answer unless a
    // test sets its own.
    static inline std::function<bool()> CountryCodeCheck;

    float MaximumTimeToShow = 1;
    std::string SceneToShowIn = "MainMenu";
    bool wasResourcesLoaded = false;

protected:
    void start() override;
    void onDestroy() override;

    virtual void OnSceneLoaded(Scene scene, LoadSceneMode mode);
    // The remote rules can be read now: not read yet, the country known, the remote values in.
    bool canLoadResources() const;
    // Shows the interstitial and reports it, with `where` it was shown.
    static void showInterstitial(AdvertisementManager& ads, const std::string& where);
    static bool countryCodeAvailable();

private:
    int _sceneLoadedId = 0;
};

} // namespace hm::game
