#pragma once

#include "engine/core/Behaviour.h"

namespace hm::game {

// The game's single entry point to advertising. It waits in the loading scene as a switched-off
// root object; the loading flow switches it on when it leaves the loading screen, which starts the ad
// framework with the player's consent to personalised ads and the analytics user id. From then on
// it survives every scene load.
//
// Only the start-up and the interstitial switch exist so far; the ad framework arrives later.
class AdvertisementManager : public Behaviour {
    HM_COMPONENT(AdvertisementManager)

public:
    static AdvertisementManager* Instance();

    // Master switch of interstitials for the process. The loading flow turns it off while it shows
    // a back-end error popup and restores it when it leaves.
    static inline bool InterstitialSystemActive = true;

    // The ad framework has been started.
    bool isStarted() const { return _started; }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void MobileAdsInitialize();

    bool _isInstance = false;
    bool _started = false;
};

} // namespace hm::game
