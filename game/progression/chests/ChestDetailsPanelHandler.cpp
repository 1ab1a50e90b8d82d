/*
 * Fills the shop's chest panel each time it is switched on, from the ChestConfig its opener has
 * set beforehand. The percentages come from ChestContentPopupHandler::DropRates, so both screens
 * show the same figures. While open, the panel holds the Android back button, and ClosePanel hands
 * it back and runs OnClose. Buying goes through ChestOpeningPanelHandler::sellForGems.
 */
#include "game/progression/chests/ChestDetailsPanelHandler.h"

#include "engine/app/Debug.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/text/Format.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/progression/chests/ChestContentPopupHandler.h"
#include "game/progression/chests/ChestOpeningPanelHandler.h"
#include "game/services/SWRVE.h"

namespace hm::game {

void ChestDetailsPanelHandler::onEnable() {
    GameData* gd = GameData::Instance();
    if (gd) {
        // Remembers the action in force before this panel, which ClosePanel puts back. It is taken
        // before the missing-chest test, so closing works the same without a chest.
        prevAndroidBackButton = gd->getAndroidBackButton();
        gd->setAndroidBackButtonAction(Callback<>(this, &ChestDetailsPanelHandler::ClosePanel));
    }
    TokenCurrencyChest* chest = ChestConfig.get();
    if (!chest) {
        Debug::logError("ChestDetailsPanelHandler: opened without a chest");
        return;
    }
    if (Text* t = HeaderText.get()) t->setText(Localizer::text(chest->ChestName));
    if (Text* t = TokensAmountText.get())
        t->setText(Format::format(Localizer::text("SHOP_CARDS_AMOUNT"), Format::format("<size=75>{0}</size>", chest->TotalTokenAmount())));
    if (Text* t = CoinsAmountText.get())
        t->setText(Format::format(Localizer::text("SHOP_BONUS"), Format::format("<size=55>{0}</size>", chest->CoinsAmount())));
    const auto rates = ChestContentPopupHandler::DropRates(*chest);
    if (!rates) Debug::logError("Chest " + chest->name() + ": its rarity weights sum to 0; no drop rates are shown");
    Ref<Text>* lines[] = {&CommonCardsDropRateText, &RareCardsDropRateText, &EpicCardsDropRateText,
                          &GalacticCardsDropRateText};
    for (int i = 0; i < 4; ++i) {
        Text* text = lines[i]->get();
        if (!text) continue;
        // The first three rarities show even at 0 percent; the galactic one needs a share above 0.
        const bool shown = rates && (i < 3 || (*rates)[3] > 0);
        // The galactic line is a row of its own; the others stand in a fixed layout.
        GameObject* row = i == 3 && text->transform()->parent() ? text->transform()->parent()->gameObject() : text->gameObject();
        row->setActive(shown);
        text->setText(rates ? Format::format("{0}%", (*rates)[static_cast<std::size_t>(i)]) : std::string());
    }
    if (Text* t = GemsCostText.get()) t->setText(std::to_string(chest->GemsCost));
    if (Image* picture = Chest3DImage.get(); picture && !chest->ChestIcon.empty())
        picture->setSprite(SpriteAtlas::get(chest->ChestIcon));
    if (Button* buy = BuyButton.get()) buy->gameObject()->setActive(IsBuyButtonVisible);
}

void ChestDetailsPanelHandler::ClosePanel() {
    if (GameData* gd = GameData::Instance()) gd->setAndroidBackButtonAction(prevAndroidBackButton);
    gameObject()->setActive(false);
    // Back to the default, so an information-only opening does not hide the buy button the next
    // time.
    IsBuyButtonVisible = true;
    // The callback is moved out and the member emptied before the call, so it runs once and may
    // itself set a new OnClose.
    if (std::function<void()> close = std::move(OnClose)) {
        OnClose = nullptr;
        close();
    }
}

void ChestDetailsPanelHandler::BuyButtonClicked() {
    // The panel hides only after a completed sale; with too few gems it stays open.
    if (ChestOpeningPanelHandler::sellForGems(ChestOpeningPanel.get(), ChestConfig.get(), "ChestDetailsPanelHandler"))
        gameObject()->setActive(false);
}

} // namespace hm::game
