/*
 * Defaults for movers: both setTarget() forms do nothing, isMoving() returns true.
 */
#include "game/mission/MovementHandler.h"

namespace hm::game {

void MovementHandler::setTarget(GameObject*) {}

void MovementHandler::setTarget(Vector3) {}

bool MovementHandler::isMoving() { return true; }

} // namespace hm::game
