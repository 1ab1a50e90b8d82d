/*
 * Each enable sets the enlarged scale, then eases back to 1, dipping slightly below it.
 */
#include "game/menus/animations/ScaleAnimOnEnable.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace hm::game {

void ScaleAnimOnEnable::onEnable() {
    transform()->setLocalScale(Vector3(endScale, endScale, endScale));
    // A tween still running would fight the new one.
    if (scaleTween && scaleTween->IsActive()) scaleTween->Kill();
    scaleTween = tween::DOScale(transform(), 1.0f, 0.3f)->SetEase(tween::Ease::OutBack)->SetDelay(0.02f)->SetUpdate(true);
}

} // namespace hm::game
