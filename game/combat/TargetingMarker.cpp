/*
 * Keeps a single marker object and moves it to whichever target is shown, remembering the last
 * target so that the pop plays only on a change. Calls to show do nothing until create has made
 * the marker.
 */
#include "game/combat/TargetingMarker.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"

namespace hm::game {

void TargetingMarker::create(GameObject* prefab) {
    if (!prefab) return;
    if (GameObject* marker = instantiate(prefab)) {
        marker->setActive(false);
        _marker = marker;
    }
}

void TargetingMarker::destroyMarker() {
    if (GameObject* marker = _marker.get()) destroy(marker);
}

void TargetingMarker::show(GameObject* target, Collider* targetCollider) {
    GameObject* marker = _marker.get();
    if (!marker || !target) return;
    marker->setActive(true);
    Vector3 at = target->transform()->position();
    float size = 0.2f;
    if (targetCollider) {
        const Bounds b = targetCollider->bounds();
        // Half the height below the centre: a centre at 1 with height 2 puts the marker at 0.
        at = b.center - Vector3(0.0f, b.size().y * 0.5f, 0.0f);
        // The narrower of width and height sets the size, so bounds 1.5 wide and 2 high give 0.2.
        size = std::min(b.size().x, b.size().y) / 7.5f;
    }
    marker->transform()->setPosition(at);
    // Position follows on every call, but scale is set only here; otherwise repeated calls for one
    // target would keep restarting the tween.
    if (_previousTarget.get() != target) {
        _previousTarget = target;
        marker->transform()->setLocalScale(Vector3::one() * (2.0f * size));
        tween::DOScale(marker->transform(), Vector3::one() * size, 0.5f)->SetEase(tween::Ease::OutExpo);
    }
}

void TargetingMarker::hide() {
    if (GameObject* marker = _marker.get(); marker && marker->activeSelf()) marker->setActive(false);
}

void TargetingMarker::forgetInactiveTarget() {
    if (GameObject* previous = _previousTarget.get(); previous && !previous->activeInHierarchy())
        _previousTarget = nullptr;
}

} // namespace hm::game
