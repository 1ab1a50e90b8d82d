/*
 * Puts one string on a text and its outline, then takes a CanvasGroup through two legs of scale
 * and alpha: start to standard, then standard to end. The four tweens share this component as
 * their target, so a new call or a disable stops them together.
 */
#include "game/presentation/FullScreenCountDownHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

namespace hm::game {

void FullScreenCountDownHandler::AnimateCounter(const std::string& TextToShow) {
    tween::Tweens::kill(this);
    if (Text* t = TextElement.get()) t->setText(TextToShow);
    if (Text* t = TextElementOutline.get()) t->setText(TextToShow);
    CanvasGroup* group = CanvasGroupForAlphaAndScaleChange.get();
    if (!group) return;
    Transform* scaled = group->transform();
    tween::Tweens::kill(scaled);
    tween::Tweens::kill(group);
    if (StartToStandardTime > 0) {
        scaled->setLocalScale(Vector3::one() * StartScale);
        group->setAlpha(StartAlpha);
        tween::DOScale(scaled, StandardScale, StartToStandardTime)->SetEase(tween::Ease::OutExpo)->SetTarget(this);
        tween::DOFade(group, StandardAlpha, StartToStandardTime)->SetEase(tween::Ease::Linear)->SetTarget(this);
    } else {
        // With no first leg the group jumps to its standard values, and the second leg starts from
        // those.
        scaled->setLocalScale(Vector3::one() * StandardScale);
        group->setAlpha(StandardAlpha);
    }
    if (StandardToEndTime > 0) {
        // The second leg waits out the first: with the default times it runs from 0.5 s to 1 s
        // after the call.
        const float delay = StartToStandardTime > 0 ? StartToStandardTime : 0.0f;
        tween::DOScale(scaled, EndScale, StandardToEndTime)->SetEase(tween::Ease::Linear)->SetDelay(delay)->SetTarget(this);
        tween::DOFade(group, EndAlpha, StandardToEndTime)->SetEase(tween::Ease::Linear)->SetDelay(delay)->SetTarget(this);
    }
}

void FullScreenCountDownHandler::onDisable() { tween::Tweens::kill(this); }

} // namespace hm::game
