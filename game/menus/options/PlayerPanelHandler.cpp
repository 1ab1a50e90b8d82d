/*
 * Drives the options panel: the social login button and its hint, the blood setting, the line of
 * ids, and the buttons that open credits, consent details, languages and purchase restoring.
 * Captions and visibility are refreshed on every enable, while update only keeps the grid's row
 * count in step with its active buttons. The managers it talks to are looked up at each use and
 * may be absent, in which case that step is skipped or a default is used.
 */
#include "game/menus/options/PlayerPanelHandler.h"

#include <algorithm>
#include <exception>

#include "engine/app/Debug.h"
#include "engine/core/Transform.h"
#include "engine/text/Strings.h"
#include "game/backend/QUORManager.h"
#include "game/backend/SocialSDK.h"
#include "game/core/AndroidBackButtonManager.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/services/ErrorReporting.h"
#include "game/services/FBManager.h"
#include "game/services/InternetConnectionManager.h"
#include "game/services/SWRVE.h"
#include "game/shop/ShopManager.h"
#include "platform/analytics/AnalyticsSDK.h"

namespace hm::game {

namespace {

// The back end answered and profile sync is on; an unset value means it has not answered yet.
bool profileSyncOn() {
    QUORManager* manager = QUORManager::Instance();
    return manager && manager->IsProfileSyncFeaturesEnabled.value_or(false);
}

bool online() {
    InternetConnectionManager* monitor = InternetConnectionManager::Instance();
    // A missing monitor counts as offline, so RestorePressed then shows the no-connection popup.
    return monitor && monitor->isConnected();
}

} // namespace

int PlayerPanelHandler::rowsFor(int visibleButtons) {
    // Two buttons to a row, rounded up, before the limits apply: 5 gives (5 + 1) / 2 = 3, and so
    // does 6.
    return std::clamp((visibleButtons + 1) / 2, kMinRows, kMaxRows);
}

void PlayerPanelHandler::start() {
    UpdateLoginToFacebookButtonText();
    // Passing the stored value through the toggle sets the slider, and also writes the same value
    // back and saves it.
    if (GameData* gd = GameData::Instance()) ToggleBloodSetting(gd->GetPlayerBloodVisible());
    if (GameObject* debugButton = DebugRedisCommandsConsoleButton.get()) debugButton->setActive(false);
}

void PlayerPanelHandler::onEnable() {
    // Forces update to work out the rows again on the next frame, provided at least one button is
    // active.
    _gridLayoutChildCount = 0;
    SWRVE::SendEvent("menu.enterOptions");
    UpdateLoginToFacebookButtonText();
    UpdateFacebookHint(true);
    UpdateFacebookButton();
    GameData* gd = GameData::Instance();
    // Level 3 is not enough; the visit counts from a highest completed level of 4.
    if (gd && gd->getHighestCompletedLevel() > 3) gd->SetOptionsPanelVisited();
    updateIdsLine();
}

void PlayerPanelHandler::updateIdsLine() {
    Text* label = userDeviceSwrveIdTextRef.get();
    if (!label) return;
    QUORManager* manager = QUORManager::Instance();
    const int account = manager ? manager->GetAccountId() : 0;
    int device = 0;
    if (SocialSDK* sdk = SocialSDK::Instance()) {
        // DeviceID can throw. Catching it here lets the line still be written, with 0 for the
        // device.
        try {
            device = sdk->DeviceID();
        } catch (const std::exception& e) {
            Debug::logError(std::string("PlayerPanelHandler: the back-end client has no device id: ") + e.what());
        }
    }
    platform::AnalyticsSDK* analytics = platform::AnalyticsSDK::instance();
    const int app = analytics ? analytics->appId : 0;
    // Account 12 with no device id and app 7 reads "UID: 12/0/7"; a part that could not be
    // obtained stays 0.
    label->setText("UID: " + std::to_string(account) + "/" + std::to_string(device) + "/" + std::to_string(app));
}

void PlayerPanelHandler::update() {
    GameObject* grid = gridLayout ? gridLayout->gameObject() : nullptr;
    if (!grid) return;
    int count = 0;
    Transform* t = grid->transform();
    // Counts direct children by their own active flag, so hiding or showing a button changes the
    // count.
    for (int i = 0; i < t->childCount(); ++i)
        if (t->getChild(i)->gameObject()->activeSelf()) ++count;
    // Rows are written only when the count differs, not on every frame.
    if (count == _gridLayoutChildCount) return;
    gridLayout->rows = rowsFor(count);
    _gridLayoutChildCount = count;
}

void PlayerPanelHandler::UpdateLoginToFacebookButtonText() {
    if (Text* caption = LoginToFacebookButtonText.get())
        caption->setText(Localizer::text(FBManager::IsLoggedIn() ? "LOGOUT_FROM_FACEBOOK" : "LOGIN_TO_FACEBOOK"));
}

void PlayerPanelHandler::UpdateFacebookHint(bool allowShow) {
    if (Text* text = facebookHintText.get()) text->setText(Localizer::text("LOGIN_TO_FACEBOOK_HINT_2"));
    // The hint needs all three: the caller's permission, a player who is not logged in, and
    // profile sync confirmed as on.
    if (Image* hint = facebookHint.get())
        hint->gameObject()->setActive(allowShow && !FBManager::IsLoggedIn() && profileSyncOn());
}

void PlayerPanelHandler::UpdateFacebookButton() {
    if (Button* button = LoginToFacebookButton.get()) button->gameObject()->setActive(profileSyncOn());
}

void PlayerPanelHandler::ToggleBloodSetting(bool on) {
    // Uses the two ends of the slider, which BloodSettingValueChanged maps back to the same
    // setting.
    if (Slider* slider = BloodSlider.get()) slider->setValue(on ? 1.0f : 0.0f);
    if (GameData* gd = GameData::Instance()) {
        gd->SetPlayerBloodVisible(on);
        gd->savePlayerData();
    }
}

void PlayerPanelHandler::BloodSettingValueChanged(float value) {
    if (GameData* gd = GameData::Instance()) {
        // Any value above zero means on, so 0.2 is on and only 0 or below is off.
        gd->SetPlayerBloodVisible(value > 0);
        gd->savePlayerData();
    }
}

void PlayerPanelHandler::creditsPressed() {
    if (GameObject* credits = creditsPanel.get()) credits->setActive(true);
}

void PlayerPanelHandler::termsOfServicePressed() {
    if (PopupHandlerGDPR* consent = GDPRPopup.get()) consent->ShowPopupDetails();
}

void PlayerPanelHandler::RestorePressed() {
    if (online()) {
        if (ShopManager* shop = ShopManager::Instance())
            shop->RestorePurchases();
        else
            Debug::logWarning("PlayerPanelHandler: no shop manager to restore purchases with");
        return;
    }
    ErrorReporting::ShowNoConnectionPopup(noConnectionPopup.get(), kOfflineCode);
}

void PlayerPanelHandler::ShowLanguagesPopup() {
    LanguageSelectPopupHandler* languages = LanguageSelectPopupHandlerRef.get();
    if (!languages) return;
    // The list is filled while the popup has yet to be activated, so its entries exist when it
    // appears.
    languages->GenerateLanguages();
    languages->gameObject()->setActive(true);
    // The back key now closes the popup through the same method that later releases the key.
    if (AndroidBackButtonManager* back = AndroidBackButtonManager::Instance())
        back->SetAndroidBackButton(Callback<>(this, &PlayerPanelHandler::HideLanguagesPopup));
}

void PlayerPanelHandler::HideLanguagesPopup() {
    if (LanguageSelectPopupHandler* languages = LanguageSelectPopupHandlerRef.get())
        languages->gameObject()->setActive(false);
    // The empty callback clears the action; one set before the popup opened is not put back here.
    if (AndroidBackButtonManager* back = AndroidBackButtonManager::Instance()) back->SetAndroidBackButton(Callback<>());
}

void PlayerPanelHandler::displayRedisDebugConsole() { ConsoleCommandManager::CallConsoleCommand("mem"); }

} // namespace hm::game
