#include "game/services/SwrveMessageListener.h"

#include "game/core/GameData.h"

namespace hm::game {

void SwrveMessageListener::onShow() {
    if (GameData* gd = GameData::Instance()) {
        // A second message while one is up must not remember our own action as the one to restore.
        if (!(gd->getAndroidBackButton() == backAction())) prevBackButton_ = gd->getAndroidBackButton();
        gd->setAndroidBackButtonAction(backAction());
    }
    setCanvasVisible(true);
}

void SwrveMessageListener::onDismiss() { setCanvasVisible(false); }

void SwrveMessageListener::onBackButton() {
    if (GameData* gd = GameData::Instance()) gd->setAndroidBackButtonAction(prevBackButton_);
    setCanvasVisible(false);
}

void SwrveMessageListener::setCanvasVisible(bool visible) {
    if (GameObject* canvas = canvas_.get()) canvas->setActive(visible);
}

} // namespace hm::game
