/*
 * Checks the connection before passing the click on to the engine's button; a missing connection
 * manager counts as offline, and a missing or non-interactable privacy button is skipped silently.
 */
#include "game/services/DataPrivacyUnityButton.h"

#include "game/services/ErrorReporting.h"
#include "game/services/InternetConnectionManager.h"

namespace hm::game {

void DataPrivacyUnityButton::DataPrivacyUnityButtonClicked() {
    InternetConnectionManager* monitor = InternetConnectionManager::Instance();
    if (!monitor || !monitor->isConnected()) {
        ErrorReporting::ShowNoConnectionPopup(noConnectionPopup.get(), "0.100.0");
        return;
    }
    if (Button* privacy = dataPrivacyButton.get(); privacy && privacy->interactable()) privacy->click();
}

} // namespace hm::game
