/*
 * Flies the helicopter with two position tweens, both directed by the way the hero faces when they
 * start. MoveIn is called by whoever placed the helicopter; the flight out waits for an animation
 * event delivered as a message.
 */
#include "game/objectives/HelicopterMoveAwayHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TransformTweens.h"
#include "game/mission/LevelController.h"

namespace hm::game {

namespace {

// Without a level or a hero the world's forward axis stands in, so both flights still have a
// direction.
Vector3 heroForward() {
    LevelController* level = LevelController::Instance();
    GameObject* hero = level ? level->player.get() : nullptr;
    return hero ? hero->transform()->forward().normalized() : Vector3::forward();
}

} // namespace

void HelicopterMoveAwayHandler::awake() {
    registerMessage("AnimationEvent", [this](const std::string& param) { AnimationEvent(param); });
}

void HelicopterMoveAwayHandler::MoveIn() {
    Transform* t = transform();
    const Vector3 target = t->position();
    // With the target at the origin and the hero facing along z, the flight starts at (0, 10, -5).
    t->setPosition(target + Vector3::up() * kMoveInHeight - heroForward() * kMoveInBack);
    tween::DOMove(t, target, kMoveInSeconds);
}

void HelicopterMoveAwayHandler::AnimationEvent(const std::string& param) {
    if (param != kMoveAwayEvent) return;
    Transform* t = transform();
    // Turned 65 degrees about the vertical, the path leads off to one side of the hero's view; the
    // height stays as it is if his forward is level.
    const Vector3 heading = Quaternion::angleAxis(kMoveAwayTurn, Vector3::up()) * heroForward();
    moveAwayTweener = tween::DOMove(t, t->position() + heading * kMoveAwayDistance, kMoveAwaySeconds);
}

void HelicopterMoveAwayHandler::onDisable() {
    // Back in its pool mid-flight: it must not wake up again half way along the old path.
    if (moveAwayTweener && moveAwayTweener->IsActive()) moveAwayTweener->Complete();
    moveAwayTweener = nullptr;
}

} // namespace hm::game
