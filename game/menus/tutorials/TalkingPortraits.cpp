/*
 * Fades two stripes together through one tween tied to this object's transform. Showing activates
 * the stripes and fades them in; hiding waits in a coroutine, fades them out and then deactivates
 * them. The latest request wins, since each one cancels a pending hide and each fade replaces the
 * one before.
 */
#include "game/menus/tutorials/TalkingPortraits.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace hm::game {

void TalkingPortraits::awake() { setAlpha(0.0f); }

void TalkingPortraits::SetText(const std::string& text) {
    if (Text* caption = BottomFadeText.get()) caption->setText(text);
}

void TalkingPortraits::setAlpha(float alpha) {
    if (CanvasGroup* bottom = BottomStripe.get()) bottom->setAlpha(alpha);
    if (CanvasGroup* top = TopStripe.get()) top->setAlpha(alpha);
}

float TalkingPortraits::bottomAlpha() const { return BottomStripe ? BottomStripe->alpha() : 0.0f; }

void TalkingPortraits::fadeStripes(float to, bool hideAtEnd) {
    // A fade-out left running would compete for the alpha and switch the stripes off at its end.
    tween::Tweens::kill(transform());
    Ref<TalkingPortraits> self(this);
    auto t = tween::Tweens::to<float>([self](const float& v) {
        if (TalkingPortraits* p = self.get()) p->setAlpha(v);
    }, bottomAlpha(), to, animTime);
    // The target must be the same transform that the kill above uses, or a running fade would not
    // be found. Starting from the current alpha avoids a jump: a show interrupting a hide at 0.3
    // goes on from 0.3.
    t->SetEase(to > 0.0f ? tween::Ease::OutCubic : tween::Ease::InCubic)->SetUpdate(true)->SetTarget(transform());
    if (hideAtEnd)
        t->OnComplete([self] {
            TalkingPortraits* p = self.get();
            if (!p) return;
            if (CanvasGroup* bottom = p->BottomStripe.get()) bottom->gameObject()->setActive(false);
            if (CanvasGroup* top = p->TopStripe.get()) top->gameObject()->setActive(false);
        });
}

void TalkingPortraits::ShowTalkingHead() {
    // Without this, a hide requested for the previous line would fade out the new one.
    if (_delayedHide.isRunning()) stopCoroutine(_delayedHide);
    _delayedHide = {};
    if (CanvasGroup* bottom = BottomStripe.get()) bottom->gameObject()->setActive(true);
    if (CanvasGroup* top = TopStripe.get()) top->gameObject()->setActive(true);
    fadeStripes(1.0f, false);
}

void TalkingPortraits::HideTalkingHead(float delay) {
    if (_delayedHide.isRunning()) stopCoroutine(_delayedHide);
    _delayedHide = startCoroutine(delayedHide(delay));
}

Coroutine TalkingPortraits::delayedHide(float delay) {
    co_await waitForSecondsRealtime(delay);
    fadeStripes(0.0f, true);
}

} // namespace hm::game
