/*
 * Shows the coin or gem balance and animates it when GameData reports a change. Events are heard
 * only while the component is enabled; a gain or a loss starts a tween that counts from the number
 * on show to the balance in the profile, and a purchase that cannot be paid shakes the display in
 * red. Counting, moving and scaling share this transform as their tween target, so one animation
 * can stop or finish those before it.
 */
#include "game/menus/topbar/CurrencyDisplayHandler.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/core/GameData.h"
#include "game/core/NumberToStringPool.h"
#include "game/core/SoundConfig.h"
#include "game/core/SoundIds.h"
#include "game/presentation/AudioManager.h"

namespace hm::game {

namespace {
const Color kWhite{1, 1, 1, 1};
const Color kLacking{1, 0.25f, 0.2f, 1};
} // namespace

int CurrencyDisplayHandler::profileCurrencyAmount() const {
    GameData* data = GameData::Instance();
    if (!data) return 0;
    return isGems ? data->getGems() : data->getCoins();
}

void CurrencyDisplayHandler::start() {
    currentDisplayedCurrencyAmount = profileCurrencyAmount();
    showAmount();
    // onEnable can come before start; until this is set it leaves the first number to start.
    _started = true;
}

void CurrencyDisplayHandler::onEnable() {
    subscribe(true);
    // Changes made while it was hidden were not heard; showing the old balance would be wrong.
    if (_started && currentDisplayedCurrencyAmount != profileCurrencyAmount()) {
        currentDisplayedCurrencyAmount = profileCurrencyAmount();
        showAmount();
    }
}
void CurrencyDisplayHandler::onDisable() {
    subscribe(false);
    // Hiding stops the routine that would have switched the gain particles off.
    if (ParticleSystem* particles = CurrencyGainedParticles.get()) particles->emission.enabled = false;
}

// Adds or removes both listeners together. The check against _subscribed keeps a repeated call
// from adding them twice. isGems chooses the events, so it must not change while subscribed, or
// the removal would go to the wrong ones.
void CurrencyDisplayHandler::subscribe(bool on) {
    GameData* data = GameData::Instance();
    if (!data || on == _subscribed) return;
    auto& changed = isGems ? data->GemsAmountChanged : data->CoinsAmountChanged;
    auto& lacking = isGems ? data->NotEnoughGems : data->NotEnoughCoins;
    if (on) {
        changed.add(this, &CurrencyDisplayHandler::currencyAmountChanged);
        lacking.add(this, &CurrencyDisplayHandler::notEnoughCurrency);
    } else {
        changed.remove(this, &CurrencyDisplayHandler::currencyAmountChanged);
        lacking.remove(this, &CurrencyDisplayHandler::notEnoughCurrency);
    }
    _subscribed = on;
}

// Only the sign of the amount counts: it picks the animation, and 0 starts none. The number to end
// on is read from the profile, which must therefore hold the new balance before the event is sent.
void CurrencyDisplayHandler::currencyAmountChanged(int amount) {
    if (amount > 0)
        gain();
    else if (amount < 0)
        spend();
}

void CurrencyDisplayHandler::gain() {
    if (ParticleSystem* particles = CurrencyGainedParticles.get()) {
        particles->emission.enabled = true;
        if (!particles->isPlaying()) particles->play();
    }
    // A second gain before the routine ends replaces it, so the older one cannot switch the
    // particles off early.
    if (delayedSoundAndParticlesDisable) stopCoroutine(delayedSoundAndParticlesDisable);
    delayedSoundAndParticlesDisable = startCoroutine(soundAndParticlesDisable());
    tween::Tweens::kill(transform());
    resetDisplay();
    Ref<CurrencyDisplayHandler> self(this);
    // Starting from the number on show keeps quick gains smooth: if a count has reached 120 when
    // the balance becomes 170, the new one runs from 120 to 170.
    tween::Tweens::to<float>([self](const float& v) {
        if (self) self->updateCurrencyAnimation(v);
    }, static_cast<float>(currentDisplayedCurrencyAmount), static_cast<float>(profileCurrencyAmount()), kGainCountTime)
        ->SetDelay(kGainDelay)
        ->SetEase(tween::Ease::InOutSine)
        ->SetTarget(transform());
    if (Text* label = CurrencyText.get()) {
        Transform* t = label->transform();
        // An unfinished shake of the label is ended and the scale set to 1, so the new shake does
        // not start from a distorted size.
        tween::Tweens::complete(t);
        t->setLocalScale(Vector3(1, 1, 1));
        tween::DOShakeScale(t, 1.2f, Vector3(0, 0.5f, 0), 1, 90, true)->SetEase(tween::Ease::OutExpo)->SetDelay(1.0f);
    }
}

// Runs beside the count: the sound comes after 1 second and the particles stop 0.2 seconds later.
Coroutine CurrencyDisplayHandler::soundAndParticlesDisable() {
    co_await waitForSeconds(1.0f);
    // The counting loop of the end screens leaves its sources looping; this plays once.
    if (SoundSpecs* specs = SoundConfig::getSpecs(SoundIds::SOUND_EXP_LOOP); specs && !specs->sounds.empty()) {
        if (AudioSource* source = specs->getSource(specs->sounds.front().get())) {
            source->loop = false;
            if (AudioManager* audio = AudioManager::Instance())
                audio->playSound(source, specs->Pitch, specs->PitchShiftRangeFrom, specs->PitchShiftRangeTo, specs, false);
        }
    }
    ++_countingSounds;
    co_await waitForSeconds(0.2f);
    // Only the emission ends; particles already in the air live out their time.
    if (ParticleSystem* particles = CurrencyGainedParticles.get()) particles->emission.enabled = false;
}

void CurrencyDisplayHandler::spend() {
    // A burst of five, whatever the amount spent.
    if (ParticleSystem* particles = CurrencySpentParticles.get()) particles->emit(5);
    resetDisplay();
    tween::Tweens::kill(transform());
    Ref<CurrencyDisplayHandler> self(this);
    tween::Tweens::to<float>([self](const float& v) {
        if (self) self->updateCurrencyAnimation(v);
    }, static_cast<float>(currentDisplayedCurrencyAmount), static_cast<float>(profileCurrencyAmount()), 1.0f)
        ->SetEase(tween::Ease::OutExpo)
        ->SetTarget(transform());
}

void CurrencyDisplayHandler::updateCurrencyAnimation(float value) {
    // Storing each step lets an interrupted count go on from the number on show, and lets onEnable
    // notice one that never reached the balance. Fractions are cut, so 99.9 shows as 99.
    currentDisplayedCurrencyAmount = static_cast<int>(std::trunc(value));
    showAmount();
}

void CurrencyDisplayHandler::showAmount() {
    if (Text* label = CurrencyText.get()) {
        const int v = currentDisplayedCurrencyAmount;
        // The pool is indexed by the number itself, so a negative one is converted directly.
        label->setText(v >= 0 ? NumberToStringPool::Get()[v] : std::to_string(v));
    }
}

void CurrencyDisplayHandler::captureStartPos() {
    // A zero vector means no position has been taken yet. Keeping the first one stops a later
    // call, made in the middle of a shake, from taking a displaced position as home.
    if (startPos == Vector3(0, 0, 0)) startPos = transform()->position();
}

// Asks for full size, the home position and white text, since a shake from notEnoughCurrency may
// be cut short halfway.
void CurrencyDisplayHandler::resetDisplay() {
    captureStartPos();
    tween::DOScale(transform(), 1.0f, 0)->SetEase(tween::Ease::OutExpo);
    tween::DOMove(transform(), startPos, 0)->SetEase(tween::Ease::OutExpo);
    if (Text* label = CurrencyText.get()) label->setColor(kWhite);
}

void CurrencyDisplayHandler::notEnoughCurrency(int) {
    captureStartPos();
    // The colour fade has its own handle; left running, the earlier one would turn the new red
    // white too soon.
    if (colorTween && colorTween->IsActive()) colorTween->Kill();
    Transform* t = transform();
    // Finishing the tweens instead of killing them brings a running count to its last number
    // before the shake begins.
    tween::Tweens::complete(t);
    t->setLocalScale(Vector3(1, 1, 0));
    tween::DOMove(t, startPos, 0.1f)->SetEase(tween::Ease::OutExpo);
    // Both punches wait the 0.1 seconds that the move home takes, so they swing around the home
    // position.
    tween::DOPunchScale(t, Vector3(1.5f, 1.5f, 1), 1.0f, 1, 1)->SetDelay(0.1f)->SetEase(tween::Ease::OutExpo);
    tween::DOPunchPosition(t, Vector3(0, -1, 1), 1.0f, 1, 1, false)->SetDelay(0.1f)->SetEase(tween::Ease::OutExpo);
    if (Text* label = CurrencyText.get()) {
        // Red for a moment, so the shake reads as "not enough" and not as a gain.
        label->setColor(kLacking);
        // The red holds for 0.7 seconds and is gone at 0.9, shortly before the punches end at 1.1.
        colorTween = tween::DOColor(label, kWhite, 0.2f)->SetDelay(0.7f)->SetEase(tween::Ease::OutExpo);
    }
    if (AudioManager* audio = AudioManager::Instance())
        if (SoundSpecs* specs = SoundConfig::getSpecs(SoundIds::SOUND_NOT_ENOUGH_CURRENCY)) audio->playSound(specs, false, 1.0f);
}

} // namespace hm::game
