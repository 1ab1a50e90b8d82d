/*
 * Slides a text box in from the left and out again. The start method caches the rect and parks the
 * box, showText fills and reveals it after a delay, and dismissText sends it back to the parked
 * position.
 */
#include "game/presentation/TextBoxHandler.h"

#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/core/Localizer.h"

namespace hm::game {

void TextBoxHandler::start() {
    if (GameObject* box = textBoxObj.get()) rectTransform = box->getComponent<RectTransform>();
    if (RectTransform* r = rectTransform.get()) r->setAnchoredPosition(Vector2(parkedX(), r->anchoredPosition().y));
    if (GameObject* box = textBoxObj.get()) box->setActive(false);
    if (Button* b = confirmButton.get()) b->gameObject()->setActive(false);
}

float TextBoxHandler::parkedX() const {
    // One full width to the left: a 400 wide box parks at -400. Without a rect it is 0.
    const RectTransform* r = rectTransform.get();
    return r ? -r->rect().width : 0.0f;
}

void TextBoxHandler::showText(const std::string& textId) { startCoroutine(showAfterDelay(textId)); }

// The id is taken by value because the coroutine resumes after the caller's string may be gone.
Coroutine TextBoxHandler::showAfterDelay(std::string textId) {
    co_await waitForSecondsRealtime(kShowDelay);
    if (Text* t = textBoxText.get()) t->setText(Localizer::text(textId));
    if (GameObject* box = textBoxObj.get()) box->setActive(true);
    if (Button* b = confirmButton.get()) b->gameObject()->setActive(true);
    if (RectTransform* r = rectTransform.get())
        tween::DOAnchorPosX(r, 0, kSlideTime)->SetEase(tween::Ease::OutSine)->SetUpdate(true)->SetTarget(r);
}

void TextBoxHandler::dismissText() {
    RectTransform* r = rectTransform.get();
    if (!r) return;
    // The slide-in is tagged with this rect as its target, so it can be stopped here before it
    // competes with the slide-out.
    tween::Tweens::kill(r);
    tween::DOAnchorPosX(r, parkedX(), kSlideTime)->SetEase(tween::Ease::InSine)->SetTarget(r);
}

} // namespace hm::game
