/*
 * Moves a counter between a parked and a visible anchored position and flashes its number when
 * funds are short. Init must find the rectangle first; until then the slides return without doing
 * anything. Derived counters call showNumber to set the text and start delayedHide for a timed
 * slide-out.
 */
#include "game/presentation/CurrencyGameplayHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/core/NumberToStringPool.h"
#include "game/core/SoundIds.h"
#include "game/presentation/AudioManager.h"

namespace hm::game {

void CurrencyGameplayHandler::Init() {
    Image* image = counter.get();
    counterRect = image ? dynamic_cast<RectTransform*>(image->transform()) : nullptr;
    RectTransform* rect = counterRect.get();
    if (!rect) return;
    // Offsets scale with the rectangle's own height. For a height of 100 and a centred pivot, y =
    // 55 leaves the lower edge 5 above the anchor, while the shown position, y = -50, puts the
    // upper edge on it.
    rect->setAnchoredPosition(Vector2(rect->anchoredPosition().x, 0.55f * rect->rect().height));
    _showing = false;
}

void CurrencyGameplayHandler::ShowCurrencyCounter() {
    RectTransform* rect = counterRect.get();
    if (!rect) return;
    // Drops a slide still in progress, so that it does not pull the counter against the new one.
    tween::Tweens::kill(rect);
    tween::DOAnchorPos(rect, Vector2(rect->anchoredPosition().x, -0.5f * rect->rect().height), 0.5f)
        ->SetEase(tween::Ease::OutSine)
        ->SetDelay(0.01f);
    _showing = true;
}

void CurrencyGameplayHandler::HideCounter() {
    RectTransform* rect = counterRect.get();
    if (!counter || !rect) return;
    tween::DOAnchorPos(rect, Vector2(rect->anchoredPosition().x, 0.55f * rect->rect().height), 0.5f)
        ->SetEase(tween::Ease::OutSine)
        ->SetDelay(0.01f);
    _showing = false;
}

Coroutine CurrencyGameplayHandler::delayedHide() {
    co_await waitForSecondsRealtime(3.0f);
    HideCounter();
}

void CurrencyGameplayHandler::ShowLackOfCurrency() {
    Text* number = countText.get();
    if (!number) return;
    Transform* t = number->transform();
    // A zero vector means not recorded yet. The rest pose is taken on the first call, before a
    // punch has moved the number.
    if (startPos == Vector3(0, 0, 0)) startPos = t->position();
    if (startScale == Vector3(0, 0, 0)) startScale = t->localScale();
    if (tween::Tweens::isTweening(t)) return;
    t->setLocalScale(startScale);
    t->setPosition(startPos);
    tween::DOPunchScale(t, Vector3(1.3f, 1.3f, 1), 1.0f, 1, 1)->SetDelay(0.1f)->SetEase(tween::Ease::OutExpo);
    tween::DOPunchPosition(t, Vector3(0, -1, 1), 1.0f, 1, 1, false)->SetDelay(0.1f)->SetEase(tween::Ease::OutExpo);
    // Red appears at once, holds for 0.7 s and fades to white by 0.9 s, before the punches end at
    // 1.1 s.
    number->setColor(Color(1, 0, 0, 1));
    tween::DOColor(number, Color(1, 1, 1, 1), 0.2f)->SetDelay(0.7f)->SetEase(tween::Ease::OutExpo);
    if (AudioManager* audio = AudioManager::Instance()) audio->playSound(SoundIds::SOUND_NOT_ENOUGH_CURRENCY);
}

// A negative value is drawn as 0 because the pool is indexed by it, but _shown keeps the raw
// value: after -3 the text is that of 0 and shownAmount returns -3.
void CurrencyGameplayHandler::showNumber(int value) {
    _shown = value;
    if (Text* number = countText.get()) number->setText(NumberToStringPool::Get()[value < 0 ? 0 : value]);
}

} // namespace hm::game
