/*
 * Shows a slot's icon and rocks it between -30 and 30 degrees, 0.8 seconds each way, while the
 * object is enabled.
 */
#include "game/progression/skills/EquipSlotButton.h"

#include "engine/core/Transform.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/tween/TransformTweens.h"

namespace hm::game {

void EquipSlotButton::SetSkill(const Skill* skill) {
    Image* icon = Icon.get();
    if (!icon) return;
    icon->setEnabled(skill != nullptr);
    if (skill) icon->setSprite(SpriteAtlas::get(skill->Icon));
}

void EquipSlotButton::onEnable() {
    Image* icon = Icon.get();
    if (!icon) return;
    // The tween starts from the current angle, so resetting it keeps the full arc after a stop in
    // mid-swing.
    icon->transform()->setLocalEulerAngles(Vector3(0, 0, -30));
    _swing = tween::DOLocalRotate(icon->transform(), Vector3(0, 0, 30), 0.8f)
                 ->SetEase(tween::Ease::InOutSine)
                 ->SetLoops(-1, tween::LoopType::Yoyo);
}

void EquipSlotButton::onDisable() {
    // An endless loop (-1) does not finish by itself, so it is killed here.
    if (_swing) _swing->Kill();
    _swing = nullptr;
}

} // namespace hm::game
