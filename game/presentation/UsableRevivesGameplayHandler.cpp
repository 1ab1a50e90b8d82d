/*
 * Keeps the revives counter in step with the profile through the RevivesAmountChanged event, which
 * is listened to only while the component is enabled. A rise takes over the new number directly,
 * while a fall starts a tween from the number last displayed, and each tween step writes that
 * number back.
 */
#include "game/presentation/UsableRevivesGameplayHandler.h"

#include "engine/tween/Tweens.h"
#include "game/core/GameData.h"

namespace hm::game {

void UsableRevivesGameplayHandler::onEnable() {
    GameData* gd = GameData::Instance();
    // The flag keeps a repeated enable from adding the handler twice. Without game data it stays
    // false, so a later enable tries again.
    if (!gd || _subscribed) return;
    gd->RevivesAmountChanged.add(this, &UsableRevivesGameplayHandler::currencyAmountChanged);
    _subscribed = true;
}

void UsableRevivesGameplayHandler::onDisable() {
    if (GameData* gd = GameData::Instance(); gd && _subscribed)
        gd->RevivesAmountChanged.remove(this, &UsableRevivesGameplayHandler::currencyAmountChanged);
    _subscribed = false;
}

void UsableRevivesGameplayHandler::start() {
    Init();
    GameData* gd = GameData::Instance();
    const int amount = gd ? gd->getUsableRevives() : 0;
    currentDisplayedCurrencyAmount = amount;
    showNumber(amount);
}

void UsableRevivesGameplayHandler::currencyAmountChanged(int delta) {
    GameData* gd = GameData::Instance();
    const int amount = gd ? gd->getUsableRevives() : 0;
    showNumber(amount);
    Image* image = counter.get();
    if (delta >= 0) {
        // A later fall counts down from what the counter shows now, never up from a stale number.
        if (image) tween::Tweens::kill(image);
        currentDisplayedCurrencyAmount = amount;
        return;
    }
    if (ParticleSystem* particles = CurrencySpentParticles.get()) particles->emit(5);
    // The old countdown must stop before the new one starts, or both would write the counter. If a
    // fall from 5 to 3 is cut off while 4 is shown, a further fall to 2 counts from 4 to 2.
    if (image) tween::Tweens::kill(image);
    Ref<UsableRevivesGameplayHandler> self(this);
    auto t = tween::Tweens::to<float>([self](const float& v) {
                                          if (self) self->updateCurrencyAnimation(v);
                                      },
                                      static_cast<float>(currentDisplayedCurrencyAmount), static_cast<float>(amount), 1.0f);
    t->SetEase(tween::Ease::OutCubic);
    if (image) t->SetTarget(image);
}

void UsableRevivesGameplayHandler::updateCurrencyAnimation(float value) {
    // The cast drops the fraction, so 3.9 already shows as 3.
    currentDisplayedCurrencyAmount = static_cast<int>(value);
    showNumber(currentDisplayedCurrencyAmount);
}

} // namespace hm::game
