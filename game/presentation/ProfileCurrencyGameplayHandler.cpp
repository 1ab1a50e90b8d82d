/*
 * Keeps a counter in step with the profile by listening to the change event that a subclass
 * supplies. Each event reads the amount afresh from the profile and uses the delta only for its
 * sign, to choose between an immediate update and a one-second count-down. The subscription lasts
 * from onEnable to onDisable, guarded by _subscribed.
 */
#include "game/presentation/ProfileCurrencyGameplayHandler.h"

#include "engine/tween/Tweens.h"

namespace hm::game {

void ProfileCurrencyGameplayHandler::onEnable() {
    GameData* gd = GameData::Instance();
    if (!gd || _subscribed) return;
    amountChanged(*gd).add(this, &ProfileCurrencyGameplayHandler::currencyAmountChanged);
    _subscribed = true;
}

void ProfileCurrencyGameplayHandler::onDisable() {
    if (GameData* gd = GameData::Instance(); gd && _subscribed)
        amountChanged(*gd).remove(this, &ProfileCurrencyGameplayHandler::currencyAmountChanged);
    _subscribed = false;
}

void ProfileCurrencyGameplayHandler::start() {
    Init();
    const int amount = currentProfileAmount();
    currentDisplayedCurrencyAmount = amount;
    showNumber(amount);
}

int ProfileCurrencyGameplayHandler::currentProfileAmount() const {
    const GameData* gd = GameData::Instance();
    return gd ? profileAmount(*gd) : 0;
}

void ProfileCurrencyGameplayHandler::currencyAmountChanged(int delta) {
    const int amount = currentProfileAmount();
    showNumber(amount);
    Image* image = counter.get();
    if (delta >= 0) {
        // A later fall counts down from what the counter shows now, never up from a stale number.
        if (image) tween::Tweens::kill(image);
        currentDisplayedCurrencyAmount = amount;
        return;
    }
    if (ParticleSystem* particles = CurrencySpentParticles.get()) particles->emit(5);
    // Stops a count-down tied to this image, so that two do not write the counter in turn. As
    // currentDisplayedCurrencyAmount follows the running tween, a second spend at 80 on the way
    // from 100 to 60 starts at 80.
    if (image) tween::Tweens::kill(image);
    Ref<ProfileCurrencyGameplayHandler> self(this);
    auto t = tween::Tweens::to<float>([self](const float& v) {
                                          if (self) self->updateCurrencyAnimation(v);
                                      },
                                      static_cast<float>(currentDisplayedCurrencyAmount), static_cast<float>(amount), 1.0f);
    t->SetEase(tween::Ease::OutCubic);
    if (image) t->SetTarget(image);
}

void ProfileCurrencyGameplayHandler::updateCurrencyAnimation(float value) {
    // The cast drops the fraction: 72.9 shows as 72.
    currentDisplayedCurrencyAmount = static_cast<int>(value);
    showNumber(currentDisplayedCurrencyAmount);
}

} // namespace hm::game
