/*
 * Tells the player how much currency is missing and leads to the shop or back. ShowCurrencyPopup
 * takes over GameData's back action, fills the label and icon, and lets the base class show the
 * buttons. Its OK and back callbacks, GoToStore and CloseNotEnoughCashPopup, each report the
 * choice, settle the back action and close the dialog.
 */
#include "game/menus/popups/NotEnoughCurrencyPopup.h"

#include <string>

#include "engine/text/Fields.h"
#include "engine/text/Strings.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/menus/MenuStateManager.h"
#include "game/progression/chests/ChestContentPopupHandler.h"
#include "game/services/SWRVE.h"

namespace hm::game {

namespace {

void sendAction(const char* action) {
    SWRVE::EventBuilder payload;
    payload.AddParam("action", std::string(action));
    SWRVE::SendEvent("menu.lackCurrencyPopUp", payload);
}

} // namespace

void NotEnoughCurrencyPopup::ShowCurrencyPopup(int lackAmount, GameCurrency currency) {
    // The first call only sets the flag. The next one opens the dialog and clears it, unless
    // SetActivePopUpFlag(false) came between, and the currency need not match: a report of 50
    // missing coins followed by one of 5 gems shows the 5 gems.
    if (!_showPopup) {
        _showPopup = true;
        return;
    }
    GameData* data = GameData::Instance();
    if (data) {
        // Read before the next line replaces it, or cancelling would bind this popup's own close
        // action again.
        prevBackButton = data->getAndroidBackButton();
        data->setAndroidBackButtonAction(Callback<>(this, &NotEnoughCurrencyPopup::CloseNotEnoughCashPopup));
    }
    _showPopup = false;
    _currency = currency;
    const std::string amount = std::to_string(lackAmount);
    if (Text* label = moneyLack.get()) {
        if (currency == GameCurrency::COINS)
            label->setText(Strings::replace(Localizer::text("NO_COINS_POP_PUP"), "{0}", amount));
        else if (currency == GameCurrency::GEMS)
            label->setText(Strings::replace(Localizer::text("NO_GEMS_POP_UP"), "{0}", amount));
    }
    if (Image* icon = currencyImg.get()) {
        if (currency == GameCurrency::COINS) icon->setSprite(coins);
        else if (currency == GameCurrency::GEMS) icon->setSprite(hc);
    }
    const auto name = enumToName(currency);
    ShowPopupBasedOnLocalisationIDs("NOT_ENOUGH_" + std::string(name ? *name : ""), "BUY_MORE", kPopupId, "YES",
                                    std::string("RATE_US_LATER"), std::nullopt, std::string(), false, false, false,
                                    Action(this, &NotEnoughCurrencyPopup::GoToStore),
                                    Action(this, &NotEnoughCurrencyPopup::CloseNotEnoughCashPopup), Action());
}

void NotEnoughCurrencyPopup::GoToStore() {
    sendAction("goToStore");
    if (MenuStateManager* menu = MenuStateManager::Instance()) menu->OpenShop(_currency);
    // Unlike cancelling, going to the shop drops the saved back action instead of binding it
    // again.
    if (GameData* data = GameData::Instance()) data->setAndroidBackButtonAction(Callback<>());
    prevBackButton = Callback<>();
    ClosePopup();
    // The purchase may have come from the chest details over the shop.
    if (ChestContentPopupHandler* content = ChestContentPopupHandler::Instance()) content->Close();
}

void NotEnoughCurrencyPopup::CloseNotEnoughCashPopup() {
    sendAction("cancel");
    if (GameData* data = GameData::Instance()) data->setAndroidBackButtonAction(prevBackButton);
    prevBackButton = Callback<>();
    ClosePopup();
}

} // namespace hm::game
