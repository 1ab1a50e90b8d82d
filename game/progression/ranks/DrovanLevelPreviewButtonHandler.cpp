/*
 * Keeps the home screen's rank button in step with the player's data while it is enabled. Enabling
 * draws it once and subscribes to experience and panel changes; both events lead back to the same
 * refresh, and disabling undoes the subscriptions.
 */
#include "game/progression/ranks/DrovanLevelPreviewButtonHandler.h"

namespace hm::game {

void DrovanLevelPreviewButtonHandler::onEnable() {
    Refresh();
    if (GameData* gd = GameData::Instance()) {
        gd->PlayerXpChanged.add(this, &DrovanLevelPreviewButtonHandler::Refresh);
        _subscribedData = gd;
    }
    if (::hm::game::MenuPanelsManager* panels = MenuPanelsManager.get()) {
        panels->ActivePanelChanged.add(this, &DrovanLevelPreviewButtonHandler::onActivePanelChanged);
        _subscribedPanels = panels;
    }
}

void DrovanLevelPreviewButtonHandler::onDisable() {
    // Unsubscribing goes through the remembered objects, so the callbacks leave the same instances
    // they were added to, even if the current ones differ by then.
    if (GameData* gd = _subscribedData.get())
        gd->PlayerXpChanged.remove(Callback<>(this, &DrovanLevelPreviewButtonHandler::Refresh));
    if (::hm::game::MenuPanelsManager* panels = _subscribedPanels.get())
        panels->ActivePanelChanged.remove(Callback<MenuPanel*>(this, &DrovanLevelPreviewButtonHandler::onActivePanelChanged));
    _subscribedData = nullptr;
    _subscribedPanels = nullptr;
}

void DrovanLevelPreviewButtonHandler::Refresh() {
    GameData* gd = GameData::Instance();
    if (!gd) return;
    if (Text* text = LevelProgressText.get()) text->setText(std::to_string(gd->GetExperience()));
    const int level = gd->getPlayerLevel();
    DrovanLevels* levels = gd->getDrovanLevels();
    // The bar stays full at the last level of the list, where there is no next level to ask the
    // cost of.
    float fill = 1.0f;
    if (!levels || level != levels->count()) {
        const int needed = gd->GetExperienceToLevel(level + 1, true, -1);
        // A cost of zero or less also gives a full bar, which avoids dividing by zero; 30 of 120
        // points fill a quarter.
        fill = needed > 0 ? static_cast<float>(gd->getPlayerXp()) / static_cast<float>(needed) : 1.0f;
    }
    if (Image* bar = LevelProgressFill.get()) bar->setFillAmount(fill);
    if (GameObject* hint = RankReadyToClaimHint.get())
        hint->setActive(gd->isTutorialCompleted() && gd->getPlayerProgressionClaimedLevelNumber() < level);
}

void DrovanLevelPreviewButtonHandler::onActivePanelChanged(MenuPanel* panel) {
    Refresh();
    GameObject* hint = RankReadyToClaimHint.get();
    // This has to follow the refresh, which may just have switched the hint on again.
    if (hint && panel && panel == RanksPanel.get() && hint->activeSelf()) hint->setActive(false);
}

void DrovanLevelPreviewButtonHandler::OnClicked() {
    ::hm::game::MenuPanelsManager* panels = MenuPanelsManager.get();
    if (panels && RanksPanel) panels->ChangeActivePanel(RanksPanel.get());
}

} // namespace hm::game
