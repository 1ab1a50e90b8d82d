/*
 * Runs the time window that gear items share: awake readies the effect's pool, activate opens the
 * window with sound and effect, and update drains the ring, keeps the effect on the item and calls
 * deactivate when time is up. An override of these methods has to call the base version, since the
 * window's state is set and checked here.
 */
#include "game/combat/Activatable.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/core/PoolConfig.h"
#include "game/core/SoundConfig.h"
#include "game/presentation/AudioManager.h"

namespace hm::game {

void Activatable::awake() {
    if (isPoolCreated || activationEffect == PoolIds::POOLED_UNNASSIGNED) return;
    if (PoolSpecs* row = PoolConfig::hasInstance() ? PoolConfig::getSpecs(activationEffect) : nullptr) {
        // Another item with the same effect may have filled the pool already; it is then left
        // alone.
        if (!PoolConfig::PoolExists(*row)) {
            row->poolSize = row->initialPoolSize;
            PoolConfig::AddNewElementsToPool(*row);
        }
    }
    isPoolCreated = true;
}

void Activatable::start() {
    if (GameObject* ring = durationFillBase.get()) ring->setActive(false);
}

void Activatable::activate(float end) {
    _isActivated = true;
    _startTime = Time::time();
    _endTime = end;

    if (activatedSound != SoundIds::SOUND_NONE) {
        // A set source rules out the world sound, even if no clip is found for it; only the first
        // clip of the row is used.
        if (AudioSource* source = activatedSoundAudioSourceToUse.get()) {
            SoundSpecs* row = SoundConfig::hasInstance() ? SoundConfig::getSpecs(activatedSound) : nullptr;
            if (row && !row->sounds.empty())
                if (AudioClip* clip = row->sounds.front().get()) source->playOneShot(clip);
        } else if (AudioManager* audio = AudioManager::Instance()) {
            audio->playSoundAtPosition(activatedSound, transform()->position(), AudioManager::kDefaultMaxVolumeDistance,
                                       AudioManager::kDefaultMinVolumeDistance);
        }
    }

    if (activationEffect != PoolIds::POOLED_UNNASSIGNED && isPoolCreated) {
        if (GameObject* fx = PoolConfig::getFromPool(activationEffect)) {
            _effect = fx;
            fx->transform()->setPosition(transform()->position());
        }
    }
}

void Activatable::update() {
    const float now = Time::time();
    if (Image* fill = durationFill.get()) {
        // A window from 10 to 14 shows 0.25 at time 13. With an end of 0 the span is -10, so time
        // 12 gives 1.2, clamped to a full ring.
        const float span = _endTime - _startTime;
        // A window without an end (or not yet opened) shows a full ring.
        const float left = span != 0.0f ? 1.0f - (now - _startTime) / span : 1.0f;
        fill->setFillAmount(std::clamp(left, 0.0f, 1.0f));
    }
    if (GameObject* fx = _effect.get(); fx && fx->activeInHierarchy()) fx->transform()->setPosition(transform()->position());
    if (_endTime > 0.0f && now > _endTime && _isActivated) {
        // Cleared before the call, so the window closes once and an override that activates the
        // item again keeps its new state.
        _isActivated = false;
        deactivate();
    }
    // Comes after the window check, so the ring goes out in the same update that closes the
    // window.
    if (GameObject* ring = durationFillBase.get()) {
        if (ring->activeSelf() != _isActivated) ring->setActive(_isActivated);
    }
}

void Activatable::onDestroy() { stopAllCoroutines(); }

} // namespace hm::game
