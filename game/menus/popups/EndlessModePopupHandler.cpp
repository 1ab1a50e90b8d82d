#include "game/menus/popups/EndlessModePopupHandler.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/app/Debug.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/core/GameData.h"
#include "game/progression/TokenCurrencyChest.h"
#include "game/progression/chests/ChestOpeningPanelHandler.h"

namespace hm::game {

void EndlessModePopupHandler::Close() { gameObject()->setActive(false); }

void EndlessModePopupHandler::onEnable() {
    if (GameData* data = GameData::Instance())
        data->setAndroidBackButtonAction(Callback<>(this, &EndlessModePopupHandler::Close));
    if (_createdPopup) return;
    GameObject* original = Resources::loadTemplate(endlessModeTemplatePath);
    if (!original) {
        Debug::logError("EndlessModePopupHandler: no popup template at \"" + endlessModeTemplatePath + "\"");
        return;
    }
    _createdPopup = instantiate(original, transform());
    GameObject* created = _createdPopup.get();
    if (!created) return;
    created->setActive(true);
    // The content closes itself: its close button switches the copy off (seen in update).
    if (Transform* close = created->transform()->find("Window/CloseButton"))
        if (Button* button = close->gameObject()->getComponent<Button>()) {
            Ref<GameObject> content(created);
            button->onClick.addListener([content] {
                if (GameObject* go = content.get()) go->setActive(false);
            });
        }
}

void EndlessModePopupHandler::update() {
    // The template closes itself by switching its own object off.
    if (GameObject* popup = _createdPopup.get(); popup && !popup->activeSelf()) gameObject()->setActive(false);
}

void EndlessModePopupHandler::onDisable() {
    GameData* data = GameData::Instance();
    if (data && data->getAndroidBackButton() == Callback<>(this, &EndlessModePopupHandler::Close))
        data->setAndroidBackButtonAction(Callback<>());
    // A menu that unloads (into a mission, say) disables the popup too: that is no close, and the
    // run state the mission needs stays.
    if (gameObject()->activeSelf()) return;
    if (data) data->clearSessionData();
    GameObject* popup = _createdPopup.get();
    if (!popup) return;
    destroy(popup);
    _createdPopup = Ref<GameObject>();
    ChestOpeningPanelHandler* panel = chestOpeningPanel.get();
    if (!rewardChest || !panel) return;
    panel->ChestsConfigs = {rewardChest};
    panel->SendPurchaseAnalytics = false;
    panel->gameObject()->setActive(true);
}

} // namespace hm::game
