/*
 * Settles volume, pitch, clip and weather once at start, then starts or stops the looping fire
 * sound as the hero crosses the hearing distance. update compares distances each frame but calls
 * Stop only while _enabled is set and Play only while it is not. Rain seen at start turns update,
 * Play and Stop into calls that do nothing.
 */
#include "game/presentation/BurningTrashFXAndSoundHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "game/mission/LevelController.h"

namespace hm::game {

namespace {
bool isShown(const Ref<GameObject>& object) {
    const GameObject* o = object.get();
    return o && o->activeInHierarchy();
}
} // namespace

void BurningTrashFXAndSoundHandler::start() {
    const AudioSourceAndClips& fire = FireAudioSourceAndClips;
    _randomVolume = Random::range(fire.MinVolumeRange, fire.MaxVolumeRange);
    _randomPitch = Random::range(fire.MinPitchRange, fire.MaxPitchRange);
    _randomClipIndex = fire.hasClips() ? Random::range(0, static_cast<int>(fire.AudioClipsRef.size())) : 0;
    const LevelController* level = LevelController::Instance();
    // Without a level controller the weather counts as dry.
    _raining = level && (isShown(level->heavyRainObject) || isShown(level->rainObject));
    if (_raining)
        if (ParticleSystem* flames = FireParticleSystem.get()) flames->emission.enabled = false;
}

void BurningTrashFXAndSoundHandler::update() {
    if (_raining) return;
    const LevelController* level = LevelController::Instance();
    const GameObject* hero = level ? level->player.get() : nullptr;
    if (!hero) return;
    // Squared on both sides to save the root: a hero 6 and 8 units off on two axes gives 36 + 64 =
    // 100, which still counts as heard.
    const float d2 = (transform()->position() - hero->transform()->position()).sqrMagnitude();
    if (d2 <= kHearingDistanceSq) {
        if (!_enabled) Play();
    } else if (_enabled) {
        Stop();
    }
}

void BurningTrashFXAndSoundHandler::Play() {
    if (_raining) return;
    AudioSource* source = FireAudioSourceAndClips.AudioSourceRef.get();
    // _enabled stays false on this path, so update tries again each frame while the hero is near.
    if (!source || !FireAudioSourceAndClips.hasClips()) return;
    source->gameObject()->setActive(true);
    source->setEnabled(true);
    // The index was drawn from this list in start, so the list must not be shortened afterwards.
    source->setClip(FireAudioSourceAndClips.AudioClipsRef[static_cast<std::size_t>(_randomClipIndex)].get());
    source->setVolume(_randomVolume);
    source->setPitch(_randomPitch);
    source->loop = true;
    source->play();
    _enabled = true;
}

void BurningTrashFXAndSoundHandler::Stop() {
    if (_raining) return;
    if (AudioSource* source = FireAudioSourceAndClips.AudioSourceRef.get()) {
        source->stop();
        source->setEnabled(false);
    }
    _enabled = false;
}

} // namespace hm::game
