#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Coroutine.h"
#include "game/core/GameCurrency.h"
#include "game/backend/DefaultConnectionService.h"
#include "game/core/CheckInternetConnection.h"
#include "game/menus/navigation/MenuNavigationBar.h"
#include "game/menus/navigation/MenuPanel.h"
#include "game/menus/navigation/MenuPanelsManager.h"
#include "game/menus/navigation/NavigationButton.h"
#include "game/menus/popups/AppsFlyerRewardPopupHandler.h"
#include "game/menus/popups/HunterPointsPopup.h"
#include "game/menus/popups/NotEnoughCurrencyPopup.h"
#include "game/menus/popups/PopupHandler.h"
#include "game/progression/FreeChestsHandler.h"
#include "game/shop/ShopOfferPopupHandler.h"

namespace hm::game {

// The coordinator of the main menu. When the menu starts it runs the start-up chain (rewards,
// the next menu tutorial, then the popup queue); each frame it handles the back key and watches
// the back end for a ban or a sign-in elsewhere; screens about to start a run ask it first
// (CheckQuorErrors) whether the back end has an error to show. Lives with the "MainMenu" scene.
class MenuStateManager : public Behaviour {
    HM_COMPONENT(MenuStateManager)

public:
    static constexpr const char* kQuitPopupId = "ApplicationQuitPopup";
    static constexpr const char* kServerErrorPopupId = "QUOR_MAITANANCE";
    static constexpr const char* kBanPopupId = "BAN_REPORT";
    static constexpr const char* kOtherAccountPopupId = "OTHER_ACCOUNT_LOGGEDIN";
    static constexpr const char* kMaintenanceCode = "2.510.0";
    static constexpr const char* kServerErrorCode = "2.100.0";
    static constexpr const char* kBanCode = "2.403.90";
    static constexpr float kLiveEventReturnBlackSeconds = 1.0f;

    // The controller of the loaded menu, found on first use; null outside the main menu.
    static MenuStateManager* Instance();

    Ref<PopupHandler> PopupScreen;
    Ref<MenuPanel> mainPanel;
    Ref<MenuNavigationBar> navigationBar;
    Ref<NavigationButton> playButton;
    // The menu tutorials, started by switching their objects on.
    Ref<GameObject> TutorialAbilityUpgrade;
    Ref<GameObject> TutorialUpgradeGear;
    Ref<GameObject> TutorialDailyReward;
    Ref<GameObject> TutorialEventsUnlocked;
    Ref<GameObject> TutorialEquipMinefield;
    Ref<::hm::game::FreeChestsHandler> FreeChestsHandler;
    Ref<::hm::game::AppsFlyerRewardPopupHandler> InstallationRewardPopupHandler;
    Ref<::hm::game::AppsFlyerRewardPopupHandler> AppsFlyerRewardPopupHandler;
    Ref<GameObject> RateUsPopup;
    Ref<GameObject> UpdateGamePopup;
    Ref<GameObject> SubscriptionClaimPopup;
    // The offer popup the popup queue opens (set by the scene).
    Ref<ShopOfferPopupHandler> ShopOfferPopup;
    Ref<GameObject> PanelRestoreInfo;
    Ref<GameObject> preregistrationRewardPopup;
    Ref<NavigationButton> ShopButton;
    Ref<MenuPanel> shopPanel;
    Ref<NavigationButton> liveEventsButton;
    Ref<MenuPanel> liveEventsPanel;
    Ref<CheckInternetConnection> checkInternetConnection;
    std::string campaignResetTemplatePath = "Prefabs/Popups/CampaignResetPopup";
    // Set by the live-event tutorials while they run: the back key is theirs.
    bool contextTutorialRunning = false;
    bool checkinFromAnotherDeviceHandlingOn = false;
    bool quorPlayerBanCheckHandled = false;

    // The start-up chain; the reward popups run it again after a claim.
    void checkForTutorialsAndPopups();
    void ShowUpdatePopupIfNeeded();
    void OnUpdateGameClick();
    void OpenShop(GameCurrency currency);
    void ShowRestoreNotification();

    // The popup queue: one popup at most per run, after the store is ready.
    void showPopupsIfPossible();
    void stopPopupsQueue();
    bool isPopupsQueueRunning() const { return _popupsQueue.isRunning(); }
    bool canShowPopups() const;
    bool shouldShowRateUsPopup() const;
    // An active subscriber whose daily claim is due.
    bool CanSubscriptionBeClaimed() const;
    // The welcome offer or the big welcome offer when one may pop up now.
    std::optional<ShopOffer> getShopOfferToDisplay();
    bool canOfferBeShownAsPopup(const ShopOffer& offer) const;
    // Opens the offer popup on an offer (the queue's welcome offers, the console's); false without one.
    bool ShowShopOfferPopup(const ShopOffer& offer);
    // Retires an achievement offer whose time on display is over (not saved here).
    void updateAchievementOfferTimeout();
    // The first queued achievement offer not seen and whose product was neither offered as a popup
    // nor bought becomes the current one (its period starts now); queued ones passed over leave the
    // queue. None while another is current. Saves when the queue changed.
    std::optional<ShopOffer> takeQueuedAchievementOffer();
    // Makes the next queued achievement offer current and opens it in the offer popup.
    bool showQueuedAchievementOffer();

    void NotEnoughGems(int lackOfGems);
    void NotEnoughCoins(int lackOfCoins);
    // A first report opens a window; a second within it opens the not-enough popup.
    void NotEnoughCurrency(int lackOfCoins, GameCurrency currency);
    Ref<::hm::game::NotEnoughCurrencyPopup> NotEnoughCurrencyPopup;
    Ref<::hm::game::HunterPointsPopup> HunterPointsPopup;
    void ShowHunterPopup();
    void TutorialCompleted();

    // False when a back-end error was (or waits to be) shown: the caller must not start its run.
    bool CheckQuorErrors();
    // True when the ban popup opened.
    bool QuorPlayerBanCheckPopup();
    void CheckInFromAnotherDeviceDelegate();
    void AfterRestart();

    // Social sign-in: the sign-in button, the link of a fresh login to the back-end account, the
    // choice between the online and the local progress, and the name prompt.
    bool previousFBLoggedIn = false;
    bool loginWithFBToQUOR = false;
    bool logoutSemaphore = false;
    // Seconds during which the sign-in button ignores taps.
    float fbLoginLogoutDoubleTapPreventTime = 0.0f;
    static constexpr const char* kFacebookProgressPopupId = "FACEBOOK_PROGRESS_POPUP";
    static constexpr const char* kChangeNamePopupId = "ChangeNamePopup";
    static constexpr int kPlayerNameMaxLength = 12;
    // A name of this many characters or fewer (after trimming) keeps the current one.
    static constexpr int kPlayerNameMinLength = 3;
    void ToggleFacebookLoginLogout();
    void RetryCheckConnection();
    void BeginRegisteringWithFBAndQUOR();
    void LoginErrorOccured();
    void ConflictOccured();
    void UserLogout();
    static void DownloadRemoteProfileAction();
    void ShowPopupChooseName();
    // The back end's profile transfer the sign-in uses; unset means the back-end manager's (tests
    // set them).
    static inline std::function<void(std::function<void(const std::string&)>, std::function<void()>)>
        downloadRemoteProfile;
    static inline std::function<void(const std::string&)> uploadRemoteProfile;

    MenuPanelsManager* panelsManager() const { return _panelsManager.get(); }
    // Which tutorial object the chain started last, for the tests and the logs.
    GameObject* lastStartedTutorial() const { return _lastStartedTutorial.get(); }

protected:
    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void update() override;

private:
    Coroutine preregistrationRoutine();
    Coroutine popupsQueue();
    Coroutine panelSwitch(Ref<MenuPanel> panel, Ref<NavigationButton> button);
    void handleBackKey();
    void watchBackEnd();
    void watchSocialLogin();
    Coroutine retrySignInRoutine();
    void openQuitPopup();
    void closeQuitPopup();
    void openServerErrorPopup(DefaultConnectionService& service);
    bool startTutorial(const Ref<GameObject>& tutorial, const char* name);
    void showAttributionReward(::hm::game::AppsFlyerRewardPopupHandler* popup, const std::string& id);
    Coroutine notEnoughWindow(float seconds);

    Ref<MenuPanelsManager> _panelsManager;
    Ref<GameObject> _lastStartedTutorial;
    CoroutineHandle _popupsQueue;
    CoroutineHandle _preregistration;
    CoroutineHandle _notEnoughWindow;
    bool _subscribed = false;
    Ref<InputField> _nameInputWithListener;
};

} // namespace hm::game
