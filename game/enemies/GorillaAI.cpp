/*
 * Sets the gorilla's movement speed and plays its run clip at normal rate, once at start, only
 * while the highest completed level is -1.
 */
#include "game/enemies/GorillaAI.h"

#include "game/core/GameData.h"

namespace hm::game {

void GorillaAI::start() {
    AIHandler::start();
    GameData* data = GameData::Instance();
    if (!data || data->getHighestCompletedLevel() != -1) return;
    if (MovementHandler* mover = _movementHandler.get()) mover->speed = kFirstMissionSpeed;
    runAnimationSpeed = 1.0f;
    if (Animation* a = _animation.get(); a && run)
        if (AnimationState* s = a->state(run->name())) s->speed = 1.0f;
}

} // namespace hm::game
