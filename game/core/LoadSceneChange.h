#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Coroutine.h"
#include "game/menus/popups/PopupHandler.h"
#include "game/menus/popups/PopupHandlerGDPR.h"
#include "game/services/AdvertisementManager.h"

namespace hm::game {

// The controller of the loading scene, the first scene of the game. Once per frame it drives the
// start: it waits until the device is online, the back end is reachable with a usable server
// clock, remote configuration has arrived and the device has enough memory; it turns back-end and
// remote-configuration failures into blocking error popups (each with a retry that goes on with
// the start once it succeeds); it asks for the privacy consent once; and then it leaves for the
// main menu or, for a player who has done nothing yet, straight into the first mission.
class LoadSceneChange : public Behaviour {
    HM_COMPONENT(LoadSceneChange)

public:
    static constexpr float swrveResponseTimeOut = 50.0f;
    static constexpr float quorResponseTimeOut = 40.0f;
    static constexpr int kDefaultMemoryRequirement = 1600;

    bool connectionCheckDelayComplete = false;
    // Frame time waited for remote configuration, and for the back end's connection service.
    float swrveResponseTime = 0;
    float quorResponseTime = 0;

    // Set on the object.
    Ref<PopupHandler> popupHandler;
    Ref<PopupHandlerGDPR> popupHandlerGDPR;
    Ref<AdvertisementManager> adsManager;

    // For the process: an error popup holds the flow; social sign-in was started; the interstitial
    // switch to restore on leaving, and whether an error popup saved it.
    static inline bool holdOnLoading = false;
    static inline bool socialManagerInitCalled = false;
    static inline bool interstitialStateToSetAfterLoad = true;
    static inline bool interstitialStateSet = false;

    void CheckQuorErrors();
    bool checkSWRVEConnection();
    void leaveLoadingScreen();
    void ShowLowMemoryPopup();

    // How far the start has come, 0 to 1, by the steps passed so far (the loading bar shows it).
    float loadingProgress() const;
    // Whether the back end is ready for the start to go on.
    static bool isBackendReady();

    // A fresh process as far as the start goes (tests).
    static void resetProcessState();

protected:
    void start() override;
    void update() override;

private:
    Coroutine connectionCheckDelay();
    bool popupOpen() const;
    bool consentPopupOpen() const;
    void reportIssue(const std::string& code, const std::string& details);
    void showNoConnectionServicePopup();
    void showBackendErrorPopup(bool banned);
    void showRemoteConfigurationPopup();
    void prepareErrorPopup();
    void finishErrorPopup(bool showExit);
    void retryBackend();
    void retryRemoteConfiguration();
    void retryConnectionService();

    bool _remoteReady = false;
    bool _backendReady = false;
    bool _memoryChecked = false;
    static inline bool _banReported = false;
};

} // namespace hm::game
