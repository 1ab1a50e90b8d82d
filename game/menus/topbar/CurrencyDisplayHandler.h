#pragma once

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/time/Coroutine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace hm::game {

// A coins or gems counter of the menu. It follows the profile and animates every change: a gain
// sprays particles at once and counts up after a second with the counting sound; a spend bursts
// and counts down at once; a purchase the balance could not cover shakes this counter alone.
class CurrencyDisplayHandler : public Behaviour {
    HM_COMPONENT(CurrencyDisplayHandler)

public:
    static constexpr float kGainDelay = 1.0f;
    static constexpr float kGainCountTime = 1.7f;

    Ref<Text> CurrencyText;
    Ref<ParticleSystem> CurrencyGainedParticles;
    Ref<ParticleSystem> CurrencySpentParticles;
    // Placed on the template; nothing drives it.
    Ref<ParticleSystem> NotEnoughCurrencyParticles;
    bool isGems = false;
    int currentDisplayedCurrencyAmount = 0;

    void currencyAmountChanged(int amount);
    void notEnoughCurrency(int lackOfCurrency);
    virtual void updateCurrencyAnimation(float value);
    int profileCurrencyAmount() const;

    // Counting sounds played since the component was made (one per gain routine that ran out).
    int countingSoundsPlayed() const { return _countingSounds; }

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }

    void gain();
    void spend();
    void resetDisplay();
    void captureStartPos();
    Coroutine soundAndParticlesDisable();

    tween::TweenPtr colorTween;
    CoroutineHandle delayedSoundAndParticlesDisable;
    Vector3 startPos{0, 0, 0};

private:
    void showAmount();
    void subscribe(bool on);
    bool _subscribed = false;
    bool _started = false;
    int _countingSounds = 0;
};

} // namespace hm::game
