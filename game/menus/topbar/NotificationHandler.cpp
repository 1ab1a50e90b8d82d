/*
 * Keeps a badge's image in step with the virtual IsNotificationActive(), asked anew each frame,
 * and plays a short tween on the image at awake.
 */
#include "game/menus/topbar/NotificationHandler.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/TransformTweens.h"

namespace hm::game {

void NotificationHandler::awake() {
    GameObject* image = NotificationImage.get();
    if (!image) return;
    Transform* t = image->transform();
    t->setRotation(Quaternion::euler(0, 0, -10));
    // Only z is replaced, so the tilt runs from -10 to 10 degrees while the other two angles keep
    // their values.
    Vector3 angles = t->localEulerAngles();
    angles.z = 10;
    tween::DOLocalRotate(t, angles, 0.5f, tween::RotateMode::Fast)
        ->SetEase(tween::Ease::InOutSine)
        ->SetLoops(1, tween::LoopType::Yoyo);
    tween::DOScale(t, 0.8f, 0.75f)->SetEase(tween::Ease::InOutSine)->SetLoops(1, tween::LoopType::Yoyo);
}

void NotificationHandler::update() {
    GameObject* image = NotificationImage.get();
    if (!image) return;
    const bool active = IsNotificationActive();
    if (image->activeSelf() != active) image->setActive(active);
}

} // namespace hm::game
