#include "game/presentation/ScreenFollow.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace hm::game {

void followOwnerOnScreen(Transform* element, const GameObject* owner, Vector3 worldOffset) {
    if (!owner) return;
    Camera* camera = Camera::main();
    auto* rect = dynamic_cast<RectTransform*>(element);
    if (!camera || !rect) return;
    const Vector3 screen = camera->worldToScreenPoint(owner->transform()->position() + worldOffset);
    rect->setPosition(Vector3(screen.x, screen.y, 0));
}

} // namespace hm::game
