#include "game/core/LoadSceneChange.h"

#include <exception>

#include "engine/app/Debug.h"
#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/text/Strings.h"
#include "engine/time/Time.h"
#include "game/backend/DefaultConnectionService.h"
#include "game/backend/QUORManager.h"
#include "game/backend/SocialSDK.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/core/TransitionManager.h"
#include "game/core/Utils.h"
#include "game/menus/popups/PopupHandler.h"
#include "game/menus/popups/PopupHandlerGDPR.h"
#include "game/services/AdvertisementManager.h"
#include "game/services/DeviceMemoryVerification.h"
#include "game/services/ErrorReporting.h"
#include "game/services/InternetConnectionManager.h"
#include "game/services/QualityManager.h"
#include "game/services/SWRVE.h"
#include "game/services/SocialManager.h"
#include "platform/analytics/AnalyticsSDK.h"

namespace hm::game {

namespace {

std::string text(const std::string& id) { return Localizer::text(id); }
std::string upperText(const std::string& id) { return Strings::toUpper(Localizer::text(id)); }

DefaultConnectionService* connectionService() {
    QUORManager* manager = QUORManager::Instance();
    return manager ? manager->ConnectionService.get() : nullptr;
}

// What the back-end client says about its critical error and connection; a client that cannot
// answer counts as not connected.
struct ClientState {
    bool exists = false;
    bool hasCriticalError = false;
    EErrorType criticalError = EErrorType::None;
    int connectionState = 0;
};

ClientState readClient(DefaultConnectionService& service) {
    ClientState out;
    SocialSDK* sdk = service.GetSDKInstance();
    if (!sdk) return out;
    out.exists = true;
    try {
        out.hasCriticalError = sdk->HasCriticalError();
        if (out.hasCriticalError) out.criticalError = sdk->CurrentCriticalError();
        out.connectionState = static_cast<int>(sdk->ConnectionState());
    } catch (const std::exception& e) {
        Debug::logError(std::string("LoadSceneChange: the back-end client cannot answer: ") + e.what());
        out.connectionState = 0;
    }
    return out;
}

bool isBanned(DefaultConnectionService& service, const ClientState& client) {
    return service.QuorPlayerIsBanned || (client.hasCriticalError && client.criticalError == EErrorType::PlayerBanned);
}

} // namespace

void LoadSceneChange::resetProcessState() {
    holdOnLoading = false;
    socialManagerInitCalled = false;
    interstitialStateToSetAfterLoad = true;
    interstitialStateSet = false;
    _banReported = false;
}

void LoadSceneChange::start() {
    Screen::setSleepTimeout(SleepTimeout::NeverSleep);
    startCoroutine(connectionCheckDelay());
    interstitialStateToSetAfterLoad = AdvertisementManager::InterstitialSystemActive;
    swrveResponseTime = 0;
    QualityManager::CalculateQualitySettings();
    if (PopupHandler* popup = popupHandler.get()) {
        popup->AutoCloseOnButtonClick = false;
        PopupHandler::setButtonShown(popup->BackButton.get(), false);
    }
}

Coroutine LoadSceneChange::connectionCheckDelay() {
    if (InternetConnectionManager* monitor = InternetConnectionManager::Instance()) monitor->forceCheckConnection(0);
    co_await waitForSecondsRealtime(0.2f);
    connectionCheckDelayComplete = true;
}

bool LoadSceneChange::popupOpen() const {
    PopupHandler* popup = popupHandler.get();
    return popup && popup->IsOpened();
}

bool LoadSceneChange::consentPopupOpen() const {
    PopupHandlerGDPR* consent = popupHandlerGDPR.get();
    return consent && consent->PopupHandler && consent->PopupHandler->IsOpened();
}

bool LoadSceneChange::isBackendReady() {
    QUORManager* manager = QUORManager::Instance();
    if (!manager || !QUORManager::IsInitialized) return false;
    if (!manager->IsProfileSyncFeaturesEnabled.has_value()) return false;
    if (!*manager->IsProfileSyncFeaturesEnabled) return true;
    return manager->IsCurrentServerTimeActual();
}

void LoadSceneChange::update() {
    InternetConnectionManager* monitor = InternetConnectionManager::Instance();
    const bool online = monitor && monitor->isConnected() && connectionCheckDelayComplete;
    if (!holdOnLoading) CheckQuorErrors();
    if (!online || holdOnLoading) return;

    _remoteReady = checkSWRVEConnection();
    _backendReady = isBackendReady();

    DeviceMemoryVerification* memory = DeviceMemoryVerification::Instance();
    if (memory)
        memory->CheckMemoryRequirementsForUserDevice(
            SWRVE::GetResourceAttribute<int>("Requirements", "Memory", kDefaultMemoryRequirement));
    else if (!_memoryChecked)
        Debug::logWarning("LoadSceneChange: no memory check in the loading scene; the memory minimum is not applied");
    _memoryChecked = true;
    // Below the minimum nothing happens here: the check has raised its notification, which shows
    // the quit-only popup.
    if (memory && !memory->IsRequirementsMet()) return;

    if (!socialManagerInitCalled) {
        socialManagerInitCalled = true;
        if (SocialManager* social = SocialManager::Instance()) social->Init();
        else Debug::logWarning("LoadSceneChange: no social manager to start sign-in with");
    }
    if (!_backendReady || !_remoteReady || consentPopupOpen()) return;

    GameData* gd = GameData::Instance();
    if (!gd) {
        Debug::logError("LoadSceneChange: there is no profile to start with");
        return;
    }
    if (gd->GetGDPRPopupWasShown()) {
        leaveLoadingScreen();
    } else if (SWRVE::GetPlatformSpecificResourceAttribute<bool>("GDPR_Popup", "Enabled", true) && popupHandlerGDPR) {
        popupHandlerGDPR->ShowPopup();
    } else {
        gd->SetGDPRPersonalizedAds(true);
        gd->SetGDPRAnalyticsAndSupport(true);
        gd->SetGetGDPRPopupWasShown(true);
        gd->savePlayerData();
    }
}

// ---------------------------------------------------------------------------------------------
// Back-end errors

void LoadSceneChange::CheckQuorErrors() {
    DefaultConnectionService* service = connectionService();
    if (!service) {
        // No manager, or a manager that has not attached its connection service (no remote
        // profile sync, no server address): the start cannot go on, and the player is told so.
        quorResponseTime += Time::deltaTime();
        if (quorResponseTime > quorResponseTimeOut && !popupOpen()) {
            quorResponseTime = 0;
            showNoConnectionServicePopup();
        }
        return;
    }
    if (popupOpen()) return;
    const ClientState client = readClient(*service);
    const bool banned = isBanned(*service, client);
    const bool hasMessage = !service->ServerErrorMessage.empty() || service->ErrorIsMaitananceMessage;
    GameData* gd = GameData::Instance();
    const bool tutorialCompleted = gd && gd->isTutorialCompleted();
    // A banned player is told, tutorial or not; otherwise a new player just waits for the back end.
    const bool showBan = banned && (hasMessage || !_banReported);
    if (!(hasMessage && tutorialCompleted) && !showBan) return;

    holdOnLoading = true;
    if (!interstitialStateSet) {
        interstitialStateSet = true;
        interstitialStateToSetAfterLoad = AdvertisementManager::InterstitialSystemActive;
        AdvertisementManager::InterstitialSystemActive = false;
    }
    if (!popupHandler) {
        Debug::logError("LoadSceneChange: there is no popup to show the back-end error in");
    } else if (service->ErrorIsMaitananceMessage && !banned) {
        prepareErrorPopup();
        const std::string message = service->ServerErrorMessage.empty() ? text("SWRVE_MAINTENANCE")
                                                                        : service->ServerErrorMessage;
        popupHandler->ShowPopup(text("INFO"), message + "\n(error: 2.510.0)", "QUOR_MAITANANCE", text("EXIT"),
                                std::nullopt, text("REPORT_ISSUE"), "", false, true, false,
                                Callback<>([] { Utils::ForceQuit(); }), Callback<>(),
                                Callback<>([self = Ref<LoadSceneChange>(this)] {
                                    if (self) self->reportIssue("2.510.0", "");
                                }));
        finishErrorPopup(false);
    } else {
        showBackendErrorPopup(banned);
    }
    service->ServerErrorMessage.clear();
}

void LoadSceneChange::showBackendErrorPopup(bool banned) {
    DefaultConnectionService* service = connectionService();
    if (!service || !popupHandler) return;
    const ClientState client = readClient(*service);
    std::string code;
    if (client.hasCriticalError) {
        switch (client.criticalError) {
            case EErrorType::VersionTooOld: code = "403.110"; break;
            case EErrorType::PlayerBanned: code = "403.90"; break;
            case EErrorType::Maintenance: code = "503.0"; break;
            default:
                if (client.connectionState <= 9) code = "100.0";
                break;
        }
    } else if (client.connectionState <= 9) {
        code = "100.0";
    }
    std::string message = service->ServerErrorMessage;
    std::string details;
    if (banned) {
        code = "403.90";
        if (message.empty()) message = text("PLAYER_BANNED");
        details = service->QuorPlayerBannedReport;
        _banReported = true;
    }
    if (!code.empty()) message += "\n(error: 2." + code + ")";
    prepareErrorPopup();
    Ref<LoadSceneChange> self(this);
    popupHandler->ShowPopup(text("INFO"), message, "QUOR_MAITANANCE", text("SYS_NO_CONNECTION_RETRY"), text("EXIT"),
                            text("REPORT_ISSUE"), "", false, true, false, Callback<>([self] {
                                if (self) self->retryBackend();
                            }),
                            Callback<>([] { Utils::ForceQuit(); }), Callback<>([self, code, details] {
                                if (self) self->reportIssue("2." + code, details);
                            }));
    finishErrorPopup(false);
}

void LoadSceneChange::retryBackend() {
    holdOnLoading = false;
    if (PopupHandler* popup = popupHandler.get(); popup && popup->IsOpened()) popup->ClosePopup();
    if (QUORManager* manager = QUORManager::Instance()) manager->StartReconnect();
}

void LoadSceneChange::showNoConnectionServicePopup() {
    if (!popupHandler) {
        Debug::logError("LoadSceneChange: the back end has no connection service, and there is no popup to say so");
        return;
    }
    prepareErrorPopup();
    Ref<LoadSceneChange> self(this);
    popupHandler->ShowPopup(text("INFO"), upperText("SYS_NO_CONNECTION_MESSAGE") + "\n(error: 2.100.0)",
                            "SWRVE_MAITANANCE", text("SYS_NO_CONNECTION_RETRY"), text("EXIT"), text("REPORT_ISSUE"), "",
                            false, true, false, Callback<>([self] {
                                if (self) self->retryConnectionService();
                            }),
                            Callback<>([] { Utils::ForceQuit(); }), Callback<>([self] {
                                if (self) self->reportIssue("2.100.0", "");
                            }));
    finishErrorPopup(true);
}

void LoadSceneChange::retryConnectionService() {
    quorResponseTime = 0;
    if (PopupHandler* popup = popupHandler.get(); popup && popup->IsOpened()) popup->ClosePopup();
    if (QUORManager* manager = QUORManager::Instance()) manager->StartReconnect();
}

// ---------------------------------------------------------------------------------------------
// Remote configuration

bool LoadSceneChange::checkSWRVEConnection() {
    const bool ready = Utils::isSwrveInitializedAndDownloadedResources();
    if (!ready) swrveResponseTime += Time::deltaTime();
    if (swrveResponseTime <= swrveResponseTimeOut) return ready;
    holdOnLoading = true;
    if (popupOpen()) return false;
    showRemoteConfigurationPopup();
    return false;
}

void LoadSceneChange::showRemoteConfigurationPopup() {
    int errorCode = -1;
    std::string errorMessage;
    if (platform::AnalyticsSDK* sdk = platform::AnalyticsSDK::instance()) {
        errorCode = sdk->lastErrorCode();
        errorMessage = sdk->lastErrorMessage();
    }
    const std::string code = errorCode == -1 ? std::string("1.503.0") : "1." + std::to_string(errorCode) + ".0";
    if (!popupHandler) {
        Debug::logError("LoadSceneChange: remote configuration has not arrived (" + code + "), and there is no popup to say so");
        return;
    }
    prepareErrorPopup();
    Ref<LoadSceneChange> self(this);
    popupHandler->ShowPopup(text("INFO"), upperText("SWRVE_MAINTENANCE") + "\n(error: " + code + ")", "SWRVE_MAITANANCE",
                            text("SYS_NO_CONNECTION_RETRY"), text("EXIT"), text("REPORT_ISSUE"), "", false, true, false,
                            Callback<>([self] {
                                if (self) self->retryRemoteConfiguration();
                            }),
                            Callback<>([] { Utils::ForceQuit(); }), Callback<>([self, code, errorMessage] {
                                if (self) self->reportIssue(code, errorMessage);
                            }));
    finishErrorPopup(true);
}

void LoadSceneChange::retryRemoteConfiguration() {
    // Remote configuration that arrived late lets the start go on; if it still has not arrived,
    // the popup comes back after another wait.
    swrveResponseTime = 0;
    holdOnLoading = false;
    if (PopupHandler* popup = popupHandler.get(); popup && popup->IsOpened()) popup->ClosePopup();
}

// ---------------------------------------------------------------------------------------------
// Popups

void LoadSceneChange::prepareErrorPopup() {
    if (PopupHandler* popup = popupHandler.get()) popup->DisableAndroidBackButton();
}

void LoadSceneChange::finishErrorPopup(bool showExit) {
    PopupHandler* popup = popupHandler.get();
    if (!popup) return;
    popup->AutoCloseOnButtonClick = false;
    PopupHandler::setButtonShown(popup->BackButton.get(), showExit);
}

void LoadSceneChange::reportIssue(const std::string& code, const std::string& details) {
    PopupHandler* popup = popupHandler.get();
    ErrorReporting* reporting = popup ? popup->getComponent<ErrorReporting>() : nullptr;
    if (reporting) reporting->ReportIssue(code, details);
    else Debug::logWarning("LoadSceneChange: the popup has no issue report for " + code);
}

void LoadSceneChange::ShowLowMemoryPopup() {
    PopupHandler* popup = popupHandler.get();
    if (!popup) return;
    popup->ShowPopup(upperText("DEVICE_CONFIGURATION_TITLE"), upperText("DEVICE_CONFIGURATION_MESSAGE"),
                     "DeviceConfiguractionPopup", upperText("DEVICE_CONFIGURATION_POPUP_QUIT"), std::string(),
                     std::string(), "", true, false, false, Callback<>([] {
                         if (DeviceMemoryVerification* memory = DeviceMemoryVerification::Instance())
                             memory->CloseApplication();
                     }),
                     Callback<>(), Callback<>());
}

// ---------------------------------------------------------------------------------------------
// Leaving

void LoadSceneChange::leaveLoadingScreen() {
    if (AdvertisementManager* ads = adsManager.get()) ads->gameObject()->setActive(true);
    SWRVE::SendEvent("general.sessionStart");
    AdvertisementManager::InterstitialSystemActive = interstitialStateToSetAfterLoad;
    GameData* gd = GameData::Instance();
    TransitionManager* transitions = TransitionManager::Instance();
    if (gd && (gd->getHighestCompletedLevel() >= 0 || gd->isTutorialCompleted())) {
        if (transitions) transitions->activeScene = "MainMenu";
        SceneManager::loadSceneAsync("MainMenu", LoadSceneMode::Single);
    } else {
        if (transitions) transitions->SetFirstTimeSceneLoading();
        if (gd) gd->startFirstLevel();
    }
    setEnabled(false);
}

float LoadSceneChange::loadingProgress() const {
    if (!enabled()) return 1.0f;
    int done = 0;
    InternetConnectionManager* monitor = InternetConnectionManager::Instance();
    if (connectionCheckDelayComplete && monitor && monitor->isConnected()) ++done;
    if (QUORManager::IsInitialized) ++done;
    if (connectionService()) ++done;
    if (isBackendReady()) ++done;
    if (Utils::isSwrveInitializedAndDownloadedResources()) ++done;
    DeviceMemoryVerification* memory = DeviceMemoryVerification::Instance();
    if (memory && memory->isRequirementCalculate && memory->IsRequirementsMet()) ++done;
    if (GameData* gd = GameData::Instance(); gd && gd->GetGDPRPopupWasShown()) ++done;
    constexpr int kSteps = 8;  // the last step is leaving
    return static_cast<float>(done) / kSteps;
}

} // namespace hm::game
