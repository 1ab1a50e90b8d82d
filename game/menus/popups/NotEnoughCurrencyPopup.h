#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameCurrency.h"
#include "game/menus/popups/PopupHandler.h"

namespace hm::game {

// The dialog that tells a player short of coins or gems how many are missing and offers the shop.
// The main menu opens it only for a second report within a short window (a first failed purchase
// may be a mis-tap), so the flag below is the window.
class NotEnoughCurrencyPopup : public PopupHandler {
    HM_COMPONENT(NotEnoughCurrencyPopup)

public:
    static constexpr const char* kPopupId = "NotEnoughCash";

    Ref<Text> moneyLack;
    Ref<Image> currencyImg;
    std::shared_ptr<Sprite> hc;
    std::shared_ptr<Sprite> coins;
    // The back action bound before the popup opened; cancelling binds it again.
    Callback<> prevBackButton;
    // Seconds of game time a first report keeps the window open.
    float timeToDeactivate = 3.0f;

    bool showPopup() const { return _showPopup; }
    void SetActivePopUpFlag(bool active) { _showPopup = active; }

    void ShowCurrencyPopup(int lackAmount, GameCurrency currency);
    void GoToStore();
    void CloseNotEnoughCashPopup();
    GameCurrency shownCurrency() const { return _currency; }

private:
    bool _showPopup = false;
    GameCurrency _currency = GameCurrency::COINS;
};

} // namespace hm::game
