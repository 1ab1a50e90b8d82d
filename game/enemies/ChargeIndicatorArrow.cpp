/*
 * Shows one warning arrow that turns toward its target each update. Enabling it hides the image
 * and starts a coroutine, which waits out the delay and then tweens the alpha up to 1. StartDelay
 * must therefore be set before the object is enabled.
 */
#include "game/enemies/ChargeIndicatorArrow.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Tweens.h"

namespace hm::game {

Image* ChargeIndicatorArrow::findImage() {
    if (!_image)
        if (RectTransform* arrow = Arrow.get()) _image = arrow->gameObject()->getComponent<Image>();
    return _image.get();
}

void ChargeIndicatorArrow::onEnable() {
    if (Image* image = findImage()) {
        Color c = image->color();
        c.a = 0.0f;
        image->setColor(c);
    }
    startCoroutine(fadeIn(Ref<ChargeIndicatorArrow>(this), StartDelay));
}

Coroutine ChargeIndicatorArrow::fadeIn(Ref<ChargeIndicatorArrow> self, float delay) {
    // The arrow can be destroyed during the wait, so it is looked up again through the Ref
    // afterwards.
    co_await waitForSeconds(delay);
    ChargeIndicatorArrow* arrow = self.get();
    if (!arrow) co_return;
    Ref<Image> image(arrow->findImage());
    if (!image) co_return;
    tween::Tweens::to<float>(
        [image](const float& a) {
            if (Image* i = image.get()) {
                Color c = i->color();
                c.a = a;
                i->setColor(c);
            }
        },
        0.0f, 1.0f, arrow->ShowTime)
        ->SetEase(tween::Ease::OutExpo)
        ->SetTarget(image.get());
}

void ChargeIndicatorArrow::update() {
    GameObject* target = Target.get();
    if (!target) return;
    Transform* t = transform();
    const Vector3 own = t->position();
    Vector3 aim = target->transform()->position();
    // Direction mode pushes the aim point 1000 units out along the same line, so the target's
    // distance no longer matters.
    if (UseTargetDirectionInsteadOfTargetPosition) aim = own + (aim - own).normalized() * 1000.0f;
    // With the target on the arrow itself there is no direction to look along, so the old rotation
    // stays.
    if ((aim - own).sqrMagnitude() > 1e-8f) t->setRotation(Quaternion::lookRotation(aim - own));
    // Then laid flat: the arrow's yaw is kept, its pitch is the canvas lying on the ground.
    const float yaw = Arrow ? Arrow->eulerAngles().y : t->eulerAngles().y;
    t->setRotation(Quaternion::euler(90.0f, yaw, 0.0f));
}

void ChargeIndicatorArrow::SetColor(Color color) {
    _color = color;
    _hasColor = true;
    if (Image* image = findImage()) image->setColor(color);
}

void ChargeIndicatorArrow::SetPositionOffset(float offset) {
    if (RectTransform* arrow = Arrow.get()) {
        Vector3 p = arrow->localPosition();
        p.y = offset;
        arrow->setLocalPosition(p);
    }
}

} // namespace hm::game
