/*
 * Each frame, update reads the connectivity monitor and, on a known loss, shows either the
 * maintenance object or the no-connection popup. showPopup can also be called from outside with an
 * action to repeat. The retry button leads to retry, which reconnects the back end, closes the
 * popup, asks for a new measurement and then runs that action. The popup's text and buttons depend
 * on whether the back end reports a ban, an outdated version or neither. One flag, re-armed while
 * connected, limits the connection-off event to one per loss.
 */
#include "game/core/CheckInternetConnection.h"

#include <exception>

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/text/Strings.h"
#include "game/backend/DefaultConnectionService.h"
#include "game/backend/QUORManager.h"
#include "game/backend/SocialSDK.h"
#include "game/core/Localizer.h"
#include "game/core/Utils.h"
#include "game/menus/popups/PopupHandler.h"
#include "game/services/ErrorReporting.h"
#include "game/services/InternetConnectionManager.h"
#include "game/services/SWRVE.h"

namespace hm::game {

namespace {

std::string upperText(const std::string& id) { return Strings::toUpper(Localizer::text(id)); }

// The client's critical error, or none (no manager, no service, no client, or it cannot answer).
EErrorType criticalError() {
    QUORManager* manager = QUORManager::Instance();
    if (!manager || !manager->ConnectionService) return EErrorType::None;
    SocialSDK* sdk = manager->ConnectionService->GetSDKInstance();
    if (!sdk) return EErrorType::None;
    try {
        return sdk->HasCriticalError() ? sdk->CurrentCriticalError() : EErrorType::None;
    } catch (const std::exception& e) {
        Debug::logError(std::string("CheckInternetConnection: the back-end client cannot answer: ") + e.what());
        return EErrorType::None;
    }
}

// Either source is enough: the service's own flag is asked first, then the client's critical
// error.
bool playerBanned() {
    QUORManager* manager = QUORManager::Instance();
    if (manager && manager->ConnectionService && manager->ConnectionService->QuorPlayerIsBanned) return true;
    return criticalError() == EErrorType::PlayerBanned;
}

} // namespace

void CheckInternetConnection::start() {
    // Read once, so a later change of the attribute does not reach this object; without the
    // attribute the in-game popup is used.
    _showNativePopup = SWRVE::GetResourceAttribute<bool>("InternetConnectionPopup", "ShowNativePopup", false);
}

void CheckInternetConnection::update() {
    InternetConnectionManager* monitor = InternetConnectionManager::Instance();
    if (!monitor) return;
    // Until the monitor has finished a first check, "not connected" only means "not known yet", so
    // nothing is shown.
    if (checkConnectionInTheBackground && monitor->wasConnectionChecked() && !monitor->isConnected()) {
        QUORManager* manager = QUORManager::Instance();
        if (manager && manager->IsQuorInMaintenanceMode) {
            if (GameObject* maintenance = maintenanceObject.get(); maintenance && !maintenance->activeSelf())
                maintenance->setActive(true);
        } else if (showPopup(Callback<>())) {
            // Reached only when showPopup returned true, so the maintenance notice is not taken
            // away while nothing replaces it.
            if (GameObject* maintenance = maintenanceObject.get()) maintenance->setActive(false);
        }
    }
    // A loss, a recovery and a second loss send two events, while one loss lasting hundreds of
    // frames sends one. This runs even when background checks are off.
    if (!_needToSendConnectionOffEvent && monitor->isConnected()) _needToSendConnectionOffEvent = true;
}

void CheckInternetConnection::retry(const Callback<>& retryDelegate) {
    QUORManager* manager = QUORManager::Instance();
    if (manager && QUORManager::IsInitialized) {
        // Cleared before reconnecting, so the old message does not outlast the session it belonged
        // to.
        if (manager->ConnectionService) manager->ConnectionService->ServerErrorMessage.clear();
        manager->StartReconnect();
    }
    // Closed also without a back end: the popup does not close itself, and an open popup would
    // keep every later check from showing anything.
    if (PopupHandler* popup = noConnectionPopup.get(); popup && popup->IsOpened()) popup->ClosePopup();
    // Measure again now: the last answer is stale, and the popup would come straight back on it.
    if (InternetConnectionManager* monitor = InternetConnectionManager::Instance()) monitor->forceCheckConnection(0);
    // Runs after the popup was told to close, because showPopup returns early on an open popup and
    // would drop the action passed to it.
    if (retryDelegate) retryDelegate();
}

// False means nothing was shown: popups are switched off here, or the in-game popup is needed but
// not set. When the popup is already open the result is true, but the new retryDelegate is dropped
// and the buttons keep their earlier actions.
bool CheckInternetConnection::showPopup(Callback<> retryDelegate) {
    if (!showNoConnectionPopup) return false;
    PopupHandler* popup = noConnectionPopup.get();
    if (popup && popup->IsOpened()) {
        // The loss is reported even when another popup (the menu's ban notice, say) holds the dialog.
        sendConnectionOffEvent();
        return true;
    }

    // The button may be pressed long after this call, so the lambda holds a Ref and looks the
    // watcher up again; a captured this could dangle by then.
    Ref<CheckInternetConnection> self(this);
    auto retryAction = [self, retryDelegate] {
        if (CheckInternetConnection* watcher = self.get()) watcher->retry(retryDelegate);
    };

    if (_showNativePopup) {
        Utils::showNativePopup(Localizer::text("SYS_NO_CONNECTION_TITLE"), Localizer::text("SYS_NO_CONNECTION_MESSAGE"),
                               Localizer::text("SYS_NO_CONNECTION_RETRY"), retryAction, retryAction);
    } else {
        if (!popup) {
            Debug::logError("CheckInternetConnection: there is no popup to show the lost connection in");
            return false;
        }
        ErrorReporting* reporting = popup->getComponent<ErrorReporting>();
        Ref<ErrorReporting> reportingRef(reporting);
        popup->DisableAndroidBackButton();
        if (playerBanned()) {
            // The back end has shut this player out: no retry would help, but the player is told why.
            QUORManager* manager = QUORManager::Instance();
            std::string details = manager && manager->ConnectionService ? manager->ConnectionService->QuorPlayerBannedReport
                                                                        : std::string();
            Ref<PopupHandler> popupRef(popup);
            popup->ShowPopup(Localizer::text("INFO"), upperText("PLAYER_BANNED") + "\n(error: 2.403.90)", "BAN_REPORT",
                             Localizer::text("OK"), std::nullopt, Localizer::text("REPORT_ISSUE"), "", false, true,
                             false,
                             Callback<>([popupRef] {
                                 if (popupRef) popupRef->ClosePopup();
                             }),
                             Callback<>(), Callback<>([reportingRef, details] {
                                 if (reportingRef) reportingRef->ReportIssue("2.403.90", details);
                             }));
        } else {
            // The same code goes into the visible text and the issue report, so the two can be
            // matched: an outdated client gives 2.403.110, any other loss 0.100.0.
            std::string code = "0.100.0";
            if (criticalError() == EErrorType::VersionTooOld) code = "2.403.110";
            popup->ShowPopup(upperText("SYS_NO_CONNECTION_TITLE"),
                             upperText("SYS_NO_CONNECTION_MESSAGE") + "\n(error: " + code + ")",
                             "InternetConnectionCheckPopup", upperText("SYS_NO_CONNECTION_RETRY"), std::nullopt,
                             Localizer::text("REPORT_ISSUE"), "", false, true, false, Callback<>(retryAction),
                             Callback<>(), Callback<>([reportingRef, code] {
                                 if (reportingRef) reportingRef->ReportIssue(code, "");
                             }));
        }
        // The popup stays until an action closes it, which is OK for a banned player and retry
        // otherwise. Reporting an issue leaves it open, so the player can still retry afterwards.
        popup->AutoCloseOnButtonClick = false;
        PopupHandler::setButtonShown(popup->BackButton.get(), false);
    }

    sendConnectionOffEvent();
    return true;
}

void CheckInternetConnection::sendConnectionOffEvent() {
    if (!_needToSendConnectionOffEvent) return;
    _needToSendConnectionOffEvent = false;
    SWRVE::SendEvent("internet.connectionOff");
    SWRVE::SendUserAttributes(false);
}

} // namespace hm::game
