#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/time/Coroutine.h"
#include "game/menus/popups/PopupHandler.h"

namespace hm::game {

// The issue-report path of an error popup (it sits on the popup's object). A report is a few
// key=value lines (app, version, error code, back-end ids, analytics id, device) sent Base64-encoded
// to the address in remote "ErrorHandling"/"BlockReportURL"; when it cannot be sent (offline, no
// address, a failed post) the popup turns into a copy-to-clipboard dialog.
class ErrorReporting : public Behaviour {
    HM_COMPONENT(ErrorReporting)

public:
    Ref<PopupHandler> PopupHandlerRef;
    bool HasBeenReported = false;
    std::string OriginalPopupText;
    std::string OriginalOkButtonText;
    Callback<> OriginalOkButtonAction;
    std::string ErrorCodeToReport;
    std::string AdditionalDataToReport;

    // Nothing without a popup or with an empty code.
    void ReportIssue(const std::string& ErrorCode, const std::string& AdditionalData);
    std::string BuildReportData() const;
    void CopyToClipBoard();
    void ChangePopup();
    void ChangePopupBack();
    void HideAdditionalButton();

    // The no-connection popup of the options screen's buttons: OK closes it, the report button
    // reports `code` with empty details and leaves it open, the back key and back button are off.
    // Nothing without a popup.
    static void ShowNoConnectionPopup(PopupHandler* popup, const std::string& code);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    static Coroutine sendReport(Ref<ErrorReporting> self, std::string address, std::string report);
};

} // namespace hm::game
