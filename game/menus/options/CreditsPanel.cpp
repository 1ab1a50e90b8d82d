/*
 * While enabled, keeps its object on GameData's window stack and its close method on the back key;
 * disabling undoes both.
 */
#include "game/menus/options/CreditsPanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/core/GameData.h"

namespace hm::game {

void CreditsPanel::onEnable() {
    GameData* gd = GameData::Instance();
    if (!gd) return;
    gd->currentWindowStack.emplace_back(gameObject());
    gd->setAndroidBackButtonAction(Callback<>(this, &CreditsPanel::close));
}

void CreditsPanel::onDisable() {
    GameData* gd = GameData::Instance();
    if (!gd) return;
    gd->setAndroidBackButtonAction(Callback<>());
    auto& stack = gd->currentWindowStack;
    // Removes the top entry without checking whose it is, so windows must close in reverse order
    // of opening.
    if (!stack.empty()) stack.pop_back();
}

void CreditsPanel::close() { gameObject()->setActive(false); }

} // namespace hm::game
