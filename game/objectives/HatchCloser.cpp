/*
 * Answers one objective's completion with a single bouncing rotation tween. The objective joined
 * in awake is remembered apart from the public field, so onDestroy leaves the same one even if
 * that field has changed since.
 */
#include "game/objectives/HatchCloser.h"

#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"

namespace hm::game {

void HatchCloser::awake() {
    if (Objective* o = objective.get()) {
        o->ObjectiveCompletedEvent.add(this, &HatchCloser::onObjectiveCompleted);
        _subscribed = o;
    }
}

void HatchCloser::onDestroy() {
    if (Objective* o = _subscribed.get()) o->ObjectiveCompletedEvent.remove(this, &HatchCloser::onObjectiveCompleted);
}

void HatchCloser::onObjectiveCompleted() {
    Transform* t = transform();
    // y and z are read when the tween starts, so the object keeps its heading and just x changes.
    const Vector3 euler = t->eulerAngles();
    tween::DORotate(t, Vector3(kClosedAngle, euler.y, euler.z), kCloseSeconds)->SetEase(tween::Ease::OutBounce);
}

} // namespace hm::game
