/*
 * Each enabling reports the bomb's position to its subscribers, if there are any, and then shakes
 * the camera when a level exists.
 */
#include "game/combat/AirstrikeBombExplosion.h"

#include "engine/core/Transform.h"
#include "game/mission/LevelController.h"

namespace hm::game {

void AirstrikeBombExplosion::onEnable() {
    if (!OnBombExplosion.empty()) OnBombExplosion.invoke(transform()->position(), this);
    if (LevelController* level = LevelController::Instance())
        level->SetCameraShake(kShakeAmplitude, kShakeFrequency, kShakeTime, true);
}

} // namespace hm::game
