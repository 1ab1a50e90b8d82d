/*
 * Carries one error report from the popup's button to either a web post or the clipboard.
 * ReportIssue stores the code and details in members, and BuildReportData reads them back, so the
 * posted text and the copied text are built the same way. A failed attempt goes through
 * ChangePopup, which saves the popup's texts and OK action before replacing them; ChangePopupBack
 * puts them back. Every step works on the popup held in PopupHandlerRef and gives up quietly when
 * it is gone.
 */
#include "game/services/ErrorReporting.h"

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/app/SystemInfo.h"
#include "engine/app/WebRequest.h"
#include "engine/core/GameObject.h"
#include "engine/gui/GUIUtility.h"
#include "engine/text/Base64.h"
#include "engine/text/Strings.h"
#include "engine/text/UrlEscape.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/backend/SocialSDK.h"
#include "game/core/Localizer.h"
#include "game/menus/popups/PopupHandler.h"
#include "game/menus/widgets/DisableableButton.h"
#include "game/services/InternetConnectionManager.h"
#include "game/services/SWRVE.h"
#include "platform/analytics/AnalyticsSDK.h"

namespace hm::game {

namespace {

std::string upperText(const std::string& id) { return Strings::toUpper(Localizer::text(id)); }

// No monitor counts as offline, and so does a monitor that has not completed a check yet.
bool online() {
    InternetConnectionManager* monitor = InternetConnectionManager::Instance();
    return monitor && monitor->isConnected();
}

// The report button's look: dimmed while a sent report stands, usable again otherwise.
void showReportButtonUsable(PopupHandler* popup, bool usable) {
    // The popup and its button are both optional, so callers may pass null. The separate look
    // component is optional too.
    if (!popup || !popup->AdditionalButton) return;
    popup->AdditionalButton->setInteractable(usable);
    if (auto* look = popup->AdditionalButton->getComponent<DisableableButton>()) look->SetState(usable);
}

} // namespace

void ErrorReporting::onEnable() { PopupHandlerRef = getComponent<PopupHandler>(); }

// The popup object can be shown again for another error, so the dimming left by a sent report is
// undone here, and the mark is cleared for the next showing.
void ErrorReporting::onDisable() {
    if (HasBeenReported) showReportButtonUsable(PopupHandlerRef.get(), true);
    HasBeenReported = false;
}

void ErrorReporting::ReportIssue(const std::string& ErrorCode, const std::string& AdditionalData) {
    // Covers a call that arrives before onEnable has looked the popup up.
    if (!PopupHandlerRef) PopupHandlerRef = getComponent<PopupHandler>();
    PopupHandler* popup = PopupHandlerRef.get();
    // Leaves before the members are written, so an empty code keeps the previously stored code and
    // details.
    if (!popup || ErrorCode.empty()) return;
    ErrorCodeToReport = ErrorCode;
    AdditionalDataToReport = AdditionalData;
    const std::string address = SWRVE::GetResourceAttribute<std::string>("ErrorHandling", "BlockReportURL", "");
    // A missing remote address gives the empty default and takes the same copy path as being
    // offline.
    if (!online() || address.empty()) {
        ChangePopup();
        return;
    }
    // Locked before the routine starts, so a second tap cannot send the same report while the
    // first post is still running.
    if (popup->AdditionalButton) popup->AdditionalButton->setInteractable(false);
    if (popup->AdditionalButtonText) popup->AdditionalButtonText->setText("PLEASE WAIT...");
    // The report text is built now and not when the post goes out, so it holds the state at the
    // moment of the tap.
    startCoroutine(sendReport(Ref<ErrorReporting>(this), address, BuildReportData()));
}

std::string ErrorReporting::BuildReportData() const {
    std::string lines;
    auto line = [&lines](const std::string& key, const std::string& value) { lines += key + "=" + value + "\n"; };
    SocialSDK* sdk = SocialSDK::Instance();
    // Wraps each back-end read so that one that throws costs only its own value: a failing account
    // id still writes the line "aid=" and the remaining lines follow.
    auto sdkValue = [sdk](auto read) -> std::string {
        try {
            return read(sdk);
        } catch (const std::exception& e) {
            Debug::logError(std::string("ErrorReporting: the back-end client cannot answer: ") + e.what());
            return {};
        }
    };
    if (sdk) line("appid", std::to_string(sdk->AppID()));
    line("gv", Application::version());
    line("ec", ErrorCodeToReport);
    if (sdk) {
        line("aid", sdkValue([](SocialSDK* s) { return std::to_string(s->AccountID()); }));
        line("did", sdkValue([](SocialSDK* s) { return std::to_string(s->DeviceID()); }));
        line("cc", sdkValue([](SocialSDK* s) { return s->CountryCode(); }));
    }
    if (platform::AnalyticsSDK::instance()) line("sid", SWRVE::GetUserId());
    line("dm", UrlEscape::escape(Strings::trim(SystemInfo::deviceModel())));
    line("osn", "android");
    line("osv", SystemInfo::operatingSystem());
    // Optional: with empty details the "det" key is absent, not present with an empty value.
    if (!AdditionalDataToReport.empty()) line("det", AdditionalDataToReport);
    return Base64::encode(std::string_view(lines));
}

// Static, with its arguments taken by value, because they must outlive the caller's frame while
// the post is pending. The Ref lets the routine notice that the component has gone.
Coroutine ErrorReporting::sendReport(Ref<ErrorReporting> self, std::string address, std::string report) {
    auto request = WebRequest::post(address, report, {{"Content-Type", "text/plain;charset=UTF-8"}});
    co_await request;
    // The popup may have been destroyed during the wait, so no member is touched before this test.
    if (!self) co_return;
    PopupHandler* popup = self->PopupHandlerRef.get();
    // A null request is treated as a failure and must be tested first, since the later conditions
    // dereference it.
    if (!request || request->isNetworkError() || request->isHttpError()) {
        Debug::logWarning("ErrorReporting: the issue report could not be sent" +
                          (request ? ": " + request->error() : std::string()));
        if (popup && popup->AdditionalButton) popup->AdditionalButton->setInteractable(true);
        self->ChangePopup();
        co_return;
    }
    if (popup && popup->AdditionalButtonText) popup->AdditionalButtonText->setText("REPORT SENT");
    showReportButtonUsable(popup, false);
    // Set on success only; onDisable relies on it to know that the button's look needs restoring.
    self->HasBeenReported = true;
}

void ErrorReporting::ChangePopup() {
    PopupHandler* popup = PopupHandlerRef.get();
    if (!popup) return;
    if (popup->AdditionalButton) popup->AdditionalButton->setInteractable(true);
    // The originals must be read before the lines below overwrite them. A text the popup lacks is
    // saved as an empty string.
    OriginalOkButtonText = popup->OkButtonText ? popup->OkButtonText->text() : std::string();
    OriginalOkButtonAction = popup->GetOnOkAction();
    OriginalPopupText = popup->PopupText ? popup->PopupText->text() : std::string();
    if (popup->AdditionalButtonText) popup->AdditionalButtonText->setText(upperText("COPY_TO_CLIPBOARD"));
    if (popup->PopupText) popup->PopupText->setText(upperText("PLEASE_COPY_RECORD"));
    if (popup->OkButtonText) popup->OkButtonText->setText(upperText("CANCEL"));
    // From here OK cancels the copy dialog and the additional button copies the report instead of
    // sending it again.
    popup->SetOnOkAction(Callback<>(this, &ErrorReporting::ChangePopupBack));
    popup->SetOnAdditionalAction(Callback<>(this, &ErrorReporting::CopyToClipBoard));
}

// Undoes ChangePopup for the OK button and the message. The message comes back in capitals, so
// "Try again" returns as "TRY AGAIN". The additional button is hidden, not restored.
void ErrorReporting::ChangePopupBack() {
    PopupHandler* popup = PopupHandlerRef.get();
    if (!popup) return;
    if (popup->OkButtonText) popup->OkButtonText->setText(OriginalOkButtonText);
    popup->SetOnOkAction(OriginalOkButtonAction);
    if (popup->PopupText) popup->PopupText->setText(Strings::toUpper(OriginalPopupText));
    HideAdditionalButton();
}

void ErrorReporting::HideAdditionalButton() {
    if (PopupHandler* popup = PopupHandlerRef.get()) PopupHandler::setButtonShown(popup->AdditionalButton.get(), false);
}

void ErrorReporting::ShowNoConnectionPopup(PopupHandler* popup, const std::string& code) {
    if (!popup) {
        Debug::logError("ErrorReporting: no popup to tell the player that the device is offline");
        return;
    }
    popup->DisableAndroidBackButton();
    // The callbacks can run after the popup is gone, so they hold Refs and test them instead of
    // keeping the raw pointer.
    Ref<PopupHandler> popupRef(popup);
    Ref<ErrorReporting> reporting(popup->getComponent<ErrorReporting>());
    popup->ShowPopup(upperText("SYS_NO_CONNECTION_TITLE"), upperText("SYS_NO_CONNECTION_MESSAGE") + "\n(error: " + code + ")",
                     "InternetConnectionCheckPopup", upperText("OK"), std::string(), Localizer::text("REPORT_ISSUE"),
                     "", false, true, false, Callback<>([popupRef] {
                         if (popupRef) popupRef->ClosePopup();
                     }),
                     Callback<>(), Callback<>([reporting, code] {
                         if (reporting) reporting->ReportIssue(code, "");
                     }));
    // With automatic closing off, OK has to close the popup through its own callback, and a report
    // can go on changing the texts of the open popup.
    popup->AutoCloseOnButtonClick = false;
    PopupHandler::setButtonShown(popup->BackButton.get(), false);
}

void ErrorReporting::CopyToClipBoard() { GUIUtility::setSystemCopyBuffer(BuildReportData()); }

} // namespace hm::game
