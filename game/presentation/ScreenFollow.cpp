/*
 * Converts a world position to an anchored one, once per call and without keeping state, so the
 * caller must repeat it for the element to keep following.
 */
#include "game/presentation/ScreenFollow.h"

#include "engine/app/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/mission/CameraMain.h"
#include "game/mission/LevelController.h"

namespace hm::game {

void followOwnerOnScreen(RectTransform* element, const GameObject* owner, const Canvas* canvas, float offsetY) {
    if (!element || !owner) return;
    Camera* main = CameraMain::main();
    if (!main) main = Camera::main();
    if (!main) return;
    const Vector3 v = main->worldToViewportPoint(owner->transform()->position());
    // Anchored positions count from the centre, so the middle of the view becomes 0. For example,
    // viewport x 0.75 gives 0.25, which is 480 pixels on a 1920 wide screen and 240 units at scale
    // factor 2.
    const Vector3 centred(v.x - 0.5f, v.y - 0.5f, v.z);
    LevelController* level = LevelController::Instance();
    Camera* ui = level ? level->uiCamera.get() : nullptr;
    Vector3 s = ui ? ui->viewportToScreenPoint(centred)
                   : Vector3(centred.x * static_cast<float>(Screen::width()), centred.y * static_cast<float>(Screen::height()),
                             centred.z);
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    if (scale > 0.0f) s = s / scale;
    element->setAnchoredPosition(Vector2(s.x, s.y + offsetY));
}

} // namespace hm::game
