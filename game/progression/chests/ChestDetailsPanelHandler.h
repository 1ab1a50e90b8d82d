#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/TokenCurrencyChest.h"

namespace hm::game {

class ChestOpeningPanelHandler;

// The shop's chest details: name, tokens, bonus coins, the chance of each of the four rarities
// and, unless opened for information only, a buy button.
class ChestDetailsPanelHandler : public Behaviour {
    HM_COMPONENT(ChestDetailsPanelHandler)

public:
    Ref<Text> HeaderText;
    Ref<Text> TokensAmountText;
    Ref<Text> CoinsAmountText;
    Ref<Text> CommonCardsDropRateText;
    Ref<Text> RareCardsDropRateText;
    Ref<Text> EpicCardsDropRateText;
    Ref<Text> GalacticCardsDropRateText;
    Ref<Text> GemsCostText;
    Ref<Button> BuyButton;
    Ref<Image> Chest3DImage;
    // Set by the opener.
    Ref<TokenCurrencyChest> ChestConfig;
    Ref<ChestOpeningPanelHandler> ChestOpeningPanel;
    bool IsBuyButtonVisible = true;
    // Runs once when the panel closes.
    std::function<void()> OnClose;

    void ClosePanel();
    void BuyButtonClicked();

protected:
    void onEnable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    Callback<> prevAndroidBackButton;
};

} // namespace hm::game

// Completes the types referred to above (they refer back to this one).
#include "game/progression/chests/ChestOpeningPanelHandler.h"
