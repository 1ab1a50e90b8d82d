/*
 * Shows the reward amounts and keeps the tutorial hand out of sight while open. The button and the
 * back key share ClaimReward, which pays only while the profile has the reward pending, hides the
 * popup and hands control back to the menu's chain.
 */
#include "game/menus/popups/PreregistrationPopupHandler.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/GameData.h"
#include "game/menus/MenuStateManager.h"
#include "game/menus/tutorials/TutorialManager.h"

namespace hm::game {

namespace {

GameObject* tutorialHand() {
    TutorialManager* tutorials = TutorialManager::Instance();
    TutorialHandHandler* hand = tutorials ? tutorials->TutorialHandHandler.get() : nullptr;
    return hand ? hand->handRoot.get() : nullptr;
}

} // namespace

void PreregistrationPopupHandler::onEnable() {
    if (GameData* data = GameData::Instance())
        data->setAndroidBackButtonAction(Callback<>(this, &PreregistrationPopupHandler::ClaimReward));
    if (GameObject* hand = tutorialHand()) {
        // The hand is scaled to zero, not deactivated, so its active state stays as its owner set
        // it. The old scale is kept for onDisable.
        _tutorialHandScale = hand->transform()->localScale();
        hand->transform()->setLocalScale(Vector3(0, 0, 0));
        _handHidden = true;
    }
    if (Text* t = coinsValueText.get()) t->setText(std::to_string(coinsRewardValue));
    if (Text* t = gemsValueText.get()) t->setText(std::to_string(gemsRewardValue));
}

void PreregistrationPopupHandler::onDisable() {
    // If no hand was hidden, the saved scale is not this hand's own and must not be applied.
    if (_handHidden)
        if (GameObject* hand = tutorialHand()) hand->transform()->setLocalScale(_tutorialHandScale);
    _handHidden = false;
    // Releases the back key only if it is still bound here; an action bound by someone else since
    // then stays.
    if (GameData* data = GameData::Instance())
        if (data->getAndroidBackButton() == Callback<>(this, &PreregistrationPopupHandler::ClaimReward))
            data->setAndroidBackButtonAction(Callback<>());
}

void PreregistrationPopupHandler::ClaimReward() {
    GameData* data = GameData::Instance();
    if (!data) return;
    // A second tap in the same frame as the first, or a popup left open by a stale chain, pays nothing.
    if (data->getPreregistrationRewardPending()) {
        data->addCoins(coinsRewardValue, kSource, true);
        data->addGems(gemsRewardValue, kSource, true);
        // The flag is cleared before the save, so the stored profile holds the payment and the
        // cleared flag together.
        data->setPreregistartionRewardPending(false);
        data->savePlayerData();
    }
    // Hides first, so the menu looks for the next popup with this one already inactive.
    gameObject()->setActive(false);
    if (MenuStateManager* menu = MenuStateManager::Instance()) menu->checkForTutorialsAndPopups();
}

} // namespace hm::game
