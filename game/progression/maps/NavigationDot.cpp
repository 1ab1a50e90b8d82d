/*
 * Fades and scales a dot between off and on. SetActive() starts a tween whose steps go through
 * apply(), which stores the value so that a reversed tween continues from where the dot stands.
 */
#include "game/progression/maps/NavigationDot.h"

#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace hm::game {

using namespace hm::tween;

void NavigationDot::apply(float value) {
    animValue = value;
    // Off is half transparent at 0.7 size, on is opaque at full size.
    if (CircleIcon) CircleIcon->setColor(Color(1, 1, 1, 0.5f + 0.5f * value));
    const float scale = 0.7f + 0.3f * value;
    transform()->setLocalScale(Vector3(scale, scale, 1));
}

void NavigationDot::SetActive(bool active) {
    if (active == isActive) return;
    isActive = active;
    Tweens::kill(this);
    Ref<NavigationDot> self(this);
    Tweens::to<float>([self] { return self ? self->animValue : 0.0f; },
                      [self](const float& v) {
                          if (self) self->apply(v);
                      },
                      active ? 1.0f : 0.0f, 0.25f)
        ->SetEase(Ease::InCubic)
        ->SetTarget(this);
}

} // namespace hm::game
