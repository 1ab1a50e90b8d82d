#include "game/mission/BackButtonHandler.h"

#include "engine/input/Input.h"
#include "game/core/GameData.h"
#include "game/mission/LevelController.h"

namespace hm::game {

void BackButtonHandler::start() {
    // A back action bound in the menu means nothing here.
    if (GameData* gd = GameData::Instance()) gd->setAndroidBackButtonAction(Callback<>());
}

void BackButtonHandler::update() {
    if (!Input::getKeyDown(KeyCode::Escape)) return;
    LevelController* level = LevelController::Instance();
    // An open popup takes the key itself; handling it here too would run its action twice.
    if (level && level->popupScreen && level->popupScreen->IsOpened()) return;
    GameData* gd = GameData::Instance();
    if (gd && gd->executeAndroidBackButtonAction()) return;
    if (level && level->pauseScreen) level->pauseScreen->togglePause();
}

} // namespace hm::game
