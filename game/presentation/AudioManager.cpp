#include "game/presentation/AudioManager.h"

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "game/core/GameData.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "game/core/PersistentInstance.h"
#include "game/core/SoundConfig.h"

namespace hm::game {

namespace {
Ref<AudioManager> g_instance;

bool soundOn() {
    GameData* gd = GameData::Instance();
    return !gd || gd->isSoundEnabled();
}

bool musicOn() {
    GameData* gd = GameData::Instance();
    return !gd || gd->isMusicEnabled();
}

void warnWithoutMixer(const AudioSource* source) {
    if (!source->outputAudioMixerGroup())
        Debug::logWarning("Playing " + source->gameObject()->name() + " which doesn't use AudioMixer");
}

} // namespace

AudioManager* AudioManager::Instance() { return g_instance.get(); }

float AudioManager::FloatToDb(float value, float maxDbRange) {
    const float r = static_cast<double>(value) > 0.01 ? maxDbRange : 80.0f;
    return r * value - r;
}

void AudioManager::awake() {
    _isInstance = claimPersistentInstance(g_instance, this);
    if (!_isInstance) return;
    _sounds.reserve(10);
    _musics.reserve(10);
    if (!AudioMixerRef) AudioMixerRef = GameData::LoadAudioMixer();
}

void AudioManager::start() {
    if (!_isInstance) return;
    AudioMixer* mixer = AudioMixerRef.get();
    GameData* gd = GameData::Instance();
    if (!mixer || !gd) return;
    mixer->setFloat("MsxVolume", FloatToDb(gd->GetMsxVolume(), 30));
    mixer->setFloat("SfxVolume", FloatToDb(gd->GetSfxVolume(), 20));
    mixer->setFloat("MuteMsx", FloatToDb(gd->isMusicEnabled() ? 1.0f : 0.0f, 30));
    mixer->setFloat("MuteSfx", FloatToDb(gd->isSoundEnabled() ? 1.0f : 0.0f, 30));
}

void AudioManager::onDestroy() {
    if (g_instance.get() == this) g_instance = nullptr;
}

void AudioManager::playMusic(AudioSource* music) {
    if (!music) return;
    warnWithoutMixer(music);
    music->mute = !musicOn();
    _musics.emplace_back(music);
    music->play();
}

void AudioManager::playSoundAtPosition(SoundIds id, Vector3 position, float maxVolumeDistance,
                                       float minVolumeDistance) {
    if (id == SoundIds::SOUND_NONE || !SoundConfig::hasInstance()) return;
    SoundSpecs* row = SoundConfig::getSpecs(id);
    if (!row || row->sounds.empty()) return;
    AudioClip* clip = row->sounds[static_cast<std::size_t>(Random::range(0, static_cast<int>(row->sounds.size())))].get();
    if (!clip) return;
    AudioSource* source = row->getSource(clip);
    if (!source) return;
    source->transform()->setPosition(position);
    // Sources are shared by every use of the row: undo what a looped or quieter use left.
    source->loop = false;
    source->setVolume(1.0f);
    source->setSpatialBlend(1.0f);
    source->rolloffMode = AudioRolloffMode::Linear;
    source->minDistance = maxVolumeDistance;
    source->maxDistance = minVolumeDistance;
    source->setPitch(row->Pitch * Random::range(row->PitchShiftRangeFrom, row->PitchShiftRangeTo));
    source->play();
}

void AudioManager::playSound(SoundIds id) {
    if (id == SoundIds::SOUND_NONE || !SoundConfig::hasInstance()) return;
    playSound(SoundConfig::getSpecs(id), false, 1.0f);
}

void AudioManager::playSound(SoundSpecs* row, bool isLoop, float volume) {
    if (!row || row->sounds.empty()) return;
    AudioClip* clip = row->sounds[static_cast<std::size_t>(Random::range(0, static_cast<int>(row->sounds.size())))].get();
    if (!clip) return;
    AudioSource* source = row->getSource(clip);
    if (!source) return;
    source->setSpatialBlend(0.0f);
    source->loop = isLoop;
    source->setVolume(volume);
    source->setPitch(row->Pitch * Random::range(row->PitchShiftRangeFrom, row->PitchShiftRangeTo));
    source->play();
}

void AudioManager::trackSound(AudioSource* sound) {
    if (!sound) return;
    sound->mute = !soundOn();
    _sounds.emplace_back(sound);
}

void AudioManager::settingsChanged() {
    const bool sound = soundOn();
    const bool music = musicOn();
    for (const auto& s : _sounds)
        if (AudioSource* source = s.get()) source->mute = !sound;
    for (const auto& m : _musics)
        if (AudioSource* source = m.get()) source->mute = !music;
}

} // namespace hm::game
