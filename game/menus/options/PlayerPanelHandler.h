#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GridLayoutSizeAdjustor.h"
#include "game/core/LanguageSelectPopupHandler.h"
#include "game/menus/popups/PopupHandler.h"
#include "game/menus/popups/PopupHandlerGDPR.h"
#include "game/shop/ShopPurchaser.h"

namespace hm::game {

// The options panel of the main menu: social sign-in with its hint, restore purchases, the blood
// switch, the language list, credits, the privacy details, support, the sound controls and the
// ids line for support requests. It mirrors the profile and the services each time it is shown.
class PlayerPanelHandler : public Behaviour {
    HM_COMPONENT(PlayerPanelHandler)

public:
    static constexpr const char* kOfflineCode = "0.100.0";
    // The grid keeps 6 or 7 rows of two buttons whatever is hidden, so the buttons keep one size.
    static constexpr int kMinRows = 6;
    static constexpr int kMaxRows = 7;

    Ref<GridLayoutSizeAdjustor> gridLayout;
    Ref<Image> facebookHint;
    Ref<Text> facebookHintText;
    Ref<GameObject> creditsPanel;
    Ref<Button> RestoreButton;
    Ref<Button> LoginToFacebookButton;
    Ref<Text> LoginToFacebookButtonText;
    Ref<Slider> BloodSlider;
    Ref<LanguageSelectPopupHandler> LanguageSelectPopupHandlerRef;
    // Carries an ErrorReporting for its report button.
    Ref<PopupHandler> noConnectionPopup;
    // Restores go through the shop manager, which replays the owned products to their purchasers.
    Ref<ShopPurchaser> RestoreButtonShopPurchaser;
    Ref<Text> userDeviceSwrveIdTextRef;
    Ref<GameObject> DebugRedisCommandsConsoleButton;
    Ref<PopupHandlerGDPR> GDPRPopup;
    int _gridLayoutChildCount = 0;

    void UpdateLoginToFacebookButtonText();
    void UpdateFacebookHint(bool allowShow);
    void UpdateFacebookButton();
    void ToggleBloodSetting(bool on);
    void BloodSettingValueChanged(float value);
    void creditsPressed();
    void termsOfServicePressed();
    void RestorePressed();
    void ShowLanguagesPopup();
    void HideLanguagesPopup();
    void displayRedisDebugConsole();

    // (count + 1) / 2 clamped to [6, 7].
    static int rowsFor(int visibleButtons);

protected:
    void start() override;
    void onEnable() override;
    void update() override;

private:
    void updateIdsLine();
};

} // namespace hm::game
