#include "game/presentation/HealthBarElement.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace hm::game {

void HealthBarElement::lateUpdate() {
    GameObject* target = _owner.get();
    if (!target) return;
    Camera* camera = Camera::main();
    auto* rect = dynamic_cast<RectTransform*>(transform());
    if (!camera || !rect) return;
    const Vector3 screen = camera->worldToScreenPoint(target->transform()->position() + worldOffset);
    rect->setPosition(Vector3(screen.x, screen.y, 0));
}

} // namespace hm::game
