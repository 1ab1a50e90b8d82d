#include "game/presentation/DurationElement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace hm::game {

void DurationElement::setFraction(float fraction) {
    _fraction = std::isfinite(fraction) ? std::clamp(fraction, 0.0f, 1.0f) : 0.0f;
    if (fillImage) fillImage->setFillAmount(_fraction);
}

void DurationElement::lateUpdate() {
    GameObject* target = _owner.get();
    if (!target) return;
    Camera* camera = Camera::main();
    auto* rect = dynamic_cast<RectTransform*>(transform());
    if (!camera || !rect) return;
    const Vector3 screen = camera->worldToScreenPoint(target->transform()->position() + worldOffset);
    rect->setPosition(Vector3(screen.x, screen.y, 0));
}

} // namespace hm::game
