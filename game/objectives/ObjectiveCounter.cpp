/*
 * Finds the mission controller's top counter text and plays a scale punch on a given text, doing
 * nothing when that text is null.
 */
#include "game/objectives/ObjectiveCounter.h"

#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/objectives/MissionController.h"

namespace hm::game {

Text* ObjectiveCounter::topCounter() {
    MissionController* missions = MissionController::Instance();
    return missions ? missions->TopObjectiveCounter.get() : nullptr;
}

void ObjectiveCounter::punch(Text* counter, float duration) {
    if (!counter) return;
    Transform* t = counter->transform();
    // Finishing the earlier tween first lets the new punch start from its end scale, not from one
    // caught mid-punch.
    tween::Tweens::complete(t);
    tween::DOPunchScale(t, Vector3(0.5f, 0.5f, 0.5f), duration, 1, 1.0f)->SetEase(tween::Ease::OutExpo)->SetTarget(t);
}

} // namespace hm::game
