/*
 * Moves the object to local position (10, 10, 10) at constant speed, then destroys it when the
 * tween completes.
 */
#include "game/combat/MortarShot.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace hm::game {

void MortarShot::start() {
    // The callback holds a Ref so that it can tell whether the shot is already gone.
    Ref<MortarShot> self(this);
    tween::DOLocalMove(transform(), Vector3(10, 10, 10), kFlightTime)->SetEase(tween::Ease::Linear)->OnComplete([self] {
        if (self) self->destroyShot();
    });
}

void MortarShot::destroyShot() { destroy(gameObject()); }

} // namespace hm::game
