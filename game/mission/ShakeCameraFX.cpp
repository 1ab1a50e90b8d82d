/*
 * Asks the follow component on the level's main camera to shake, on enable or on disable as the
 * flag chooses; without a level, a camera or an active follow component, nothing happens.
 */
#include "game/mission/ShakeCameraFX.h"

#include "engine/render/Camera.h"
#include "game/mission/CameraFollow.h"
#include "game/mission/LevelController.h"

namespace hm::game {

void ShakeCameraFX::onEnable() {
    if (!shakeOnDisable) shakeNow();
}

void ShakeCameraFX::onDisable() {
    if (shakeOnDisable) shakeNow();
}

void ShakeCameraFX::shakeNow() {
    LevelController* level = LevelController::Instance();
    Camera* camera = level ? level->mainCamera.get() : nullptr;
    if (!camera) return;
    auto* follow = camera->getComponent<CameraFollow>();
    if (follow && follow->isActiveAndEnabled()) follow->shake(shakeTime, shakeAmount);
}

} // namespace hm::game
