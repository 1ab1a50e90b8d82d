/*
 * Slides the counter in on a coin pick-up, counts the shown number up and slides the counter away
 * again. awake takes the laid-out height as the hidden one and subscribes to the pick-up event,
 * whose handler adds to the total and starts the tweens. update watches the time since the last
 * pick-up. A pick-up while the counter is out renews that time and starts another count, without a
 * new slide.
 */
#include "game/presentation/CoinsGameplayDisplayer.h"

#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/core/GameData.h"
#include "game/core/NumberToStringPool.h"

namespace hm::game {

void CoinsGameplayDisplayer::awake() {
    if (!rectTransform) rectTransform = dynamic_cast<RectTransform*>(transform());
    currentCoinsValue = 0;
    isShown = false;
    if (RectTransform* rect = rectTransform.get()) startAnchoredPositionY = rect->anchoredPosition().y;
    if (GameData* gd = GameData::Instance()) {
        gd->CoinCollectibleRecorded.add(this, &CoinsGameplayDisplayer::onCoinsAmountChanged);
        _subscribed = true;
    }
}

void CoinsGameplayDisplayer::onDestroy() {
    // _subscribed covers the case that awake found no GameData and added nothing.
    if (GameData* gd = GameData::Instance(); gd && _subscribed)
        gd->CoinCollectibleRecorded.remove(this, &CoinsGameplayDisplayer::onCoinsAmountChanged);
    _subscribed = false;
}

void CoinsGameplayDisplayer::showTail(int value) {
    tailCoinsValue = value;
    // A negative value would index before the start of the pool, so it is shown as 0.
    if (Text* text = amountText.get()) text->setText(NumberToStringPool::Get()[value < 0 ? 0 : value]);
}

void CoinsGameplayDisplayer::onCoinsAmountChanged(int amount) {
    currentCoinsValue += amount;
    lastValueChangedTimestamp = Time::time();
    // The count is delayed and may outlive this object; through the Ref its callbacks then do
    // nothing.
    Ref<CoinsGameplayDisplayer> self(this);
    // Each pick-up counts on from wherever the number stands when its count begins.
    tween::Tweens::to<int>([self] { return self ? self->tailCoinsValue : 0; },
                           [self](const int& v) {
                               if (self) self->showTail(v);
                           },
                           currentCoinsValue, 0.5f)
        ->SetDelay(0.5f)
        ->SetTarget(this);
    RectTransform* rect = rectTransform.get();
    if (isShown || !rect) return;
    // A slide away may still be running and would pull against the slide in.
    tween::Tweens::kill(rect);
    tween::DOAnchorPosY(rect, 0.0f, 0.5f);
    isShown = true;
}

void CoinsGameplayDisplayer::update() {
    // After a single pick-up at 10.0 s the count starts at 10.5 and ends at 11.0, and the counter
    // leaves at 11.5.
    if (!isShown || Time::time() < lastValueChangedTimestamp + kShownSeconds) return;
    isShown = false;
    if (RectTransform* rect = rectTransform.get()) tween::DOAnchorPosY(rect, startAnchoredPositionY, 0.5f);
}

} // namespace hm::game
