/*
 * Plays and stops sounds and music through one persistent instance. A sound id leads to its
 * SoundSpecs row, takeSource picks one of the row's sounds at random, and the playSound overload
 * that takes a source sets mute, pitch and blend before starting it. Started sources are
 * remembered in _sounds and _musics, so that settingsChanged can mute them and stopSound can find
 * a sound again. Loading a scene stops the listed sounds but leaves music alone, and update drops
 * sounds that have ended.
 */
#include "game/presentation/AudioManager.h"

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/app/Files.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/text/Fields.h"
#include "engine/time/Time.h"
#include "game/core/GameData.h"
#include "game/core/PersistentInstance.h"
#include "game/core/SoundConfig.h"

namespace hm::game {

namespace {
Ref<AudioManager> g_instance;

// Without GameData sound counts as on, so a scene run without it is still heard.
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

// Gives null for SOUND_NONE or when no table is loaded; callers treat that as nothing to play or
// stop.
SoundSpecs* rowOf(SoundIds id) {
    if (id == SoundIds::SOUND_NONE || !SoundConfig::hasInstance()) return nullptr;
    return SoundConfig::getSpecs(id);
}

} // namespace

AudioManager* AudioManager::Instance() { return g_instance.get(); }

float AudioManager::FloatToDb(float value, float maxDbRange) {
    const float r = static_cast<double>(value) > 0.01 ? maxDbRange : 80.0f;
    return r * value - r;
}

// The blend grows with distance, so a sound close to the listener is not thrown hard to one side.
// For a distance of 20 it is 0 at 0, 0.8 at 5, 0.9 at 10 and 1 from 20 on.
AnimationCurve AudioManager::buildSpatialCurve(float minVolumeDistance) {
    const float d = minVolumeDistance;
    return AnimationCurve({{0, 0}, {0.25f * d, 0.8f}, {0.5f * d, 0.9f}, {d, 1}, {2 * d, 1}});
}

// The names speak of volume, not distance: maxVolumeDistance is the near point with full volume,
// minVolumeDistance the far one with none.
AnimationCurve AudioManager::buildVolumeRollOffCurve(float maxVolumeDistance, float minVolumeDistance) {
    return AnimationCurve({{maxVolumeDistance, 1}, {minVolumeDistance, 0}});
}

void AudioManager::awake() {
    _isInstance = claimPersistentInstance(g_instance, this);
    // An object that did not win the claim stays idle; start, update and onEnable test the same
    // flag.
    if (!_isInstance) return;
    _sounds.reserve(10);
    _musics.reserve(10);
    _cleanUpStamp = Time::time();
    if (SoundLogging) loadUsedSoundIds();
    defaultSpatialCurve = buildSpatialCurve(kDefaultMinVolumeDistance);
    defaultVolumeRollOffCurve = buildVolumeRollOffCurve(kDefaultMaxVolumeDistance, kDefaultMinVolumeDistance);
    if (!AudioMixerRef) AudioMixerRef = GameData::LoadAudioMixer();
}

void AudioManager::onEnable() {
    if (_isInstance) SceneManager::sceneLoaded().add(this, &AudioManager::OnSceneLoaded);
}

void AudioManager::onDisable() { SceneManager::sceneLoaded().remove(this, &AudioManager::OnSceneLoaded); }

void AudioManager::start() {
    if (!_isInstance) return;
    AudioMixer* mixer = AudioMixerRef.get();
    GameData* gd = GameData::Instance();
    if (!mixer || !gd) return;
    mixer->setFloat("MsxVolume", FloatToDb(gd->GetMsxVolume(), 30));
    mixer->setFloat("SfxVolume", FloatToDb(gd->GetSfxVolume(), 20));
    // Muting has its own mixer parameters, so switching it leaves the chosen volume levels
    // untouched. On gives 0 dB, off -80 dB.
    mixer->setFloat("MuteMsx", FloatToDb(gd->isMusicEnabled() ? 1.0f : 0.0f, 30));
    mixer->setFloat("MuteSfx", FloatToDb(gd->isSoundEnabled() ? 1.0f : 0.0f, 30));
}

void AudioManager::update() {
    if (!_isInstance || Time::time() - _cleanUpStamp <= kCleanUpInterval) return;
    _cleanUpStamp = Time::time();
    // Runs backwards so that erasing an entry does not shift those still to be checked.
    for (std::size_t i = _sounds.size(); i-- > 0;) {
        AudioSource* source = _sounds[i].get();
        if (!source || !source->isPlaying()) _sounds.erase(_sounds.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void AudioManager::onDestroy() {
    // A duplicate being destroyed must not clear the reference to the living instance.
    if (g_instance.get() == this) g_instance = nullptr;
}

void AudioManager::OnSceneLoaded(Scene, LoadSceneMode) {
    for (std::size_t i = _sounds.size(); i-- > 0;) {
        if (AudioSource* source = _sounds[i].get(); source && source->isPlaying()) source->stop();
    }
    _sounds.clear();
}

AudioSource* AudioManager::takeSource(SoundSpecs* specs) {
    if (!specs || specs->sounds.empty()) return nullptr;
    // The upper bound is exclusive: a row with 3 sounds gives 0, 1 or 2.
    const int index = Random::range(0, static_cast<int>(specs->sounds.size()));
    return specs->getSource(specs->sounds[static_cast<std::size_t>(index)].get());
}

void AudioManager::playSound(SoundIds id) {
    if (id == SoundIds::SOUND_NONE) return;
    if (SoundLogging) logSoundId(id);
    playSound(rowOf(id), false, 1.0f);
}

void AudioManager::playSound(SoundSpecs* specs, bool IsLoop, float Att) {
    AudioSource* source = takeSource(specs);
    if (!source) return;
    if (IsLoop) source->loop = true;
    source->setVolume(Att);
    playSound(source, specs->Pitch, specs->PitchShiftRangeFrom, specs->PitchShiftRangeTo, nullptr, false);
}

void AudioManager::playSound(AudioSource* sound, float Pitch, float PitchShiftRangeFrom, float PitchShiftRangeTo,
                             SoundSpecs*, bool spatialized) {
    if (!sound) return;
    warnWithoutMixer(sound);
    // A sound started while sound is off still runs, only muted, so settingsChanged can make it
    // audible partway through.
    sound->mute = !soundOn();
    _sounds.emplace_back(sound);
    // A range of 1 to 1 means no variation. A Pitch of 1.2 with a range of 0.9 to 1.1 ends between
    // 1.08 and 1.32.
    if (PitchShiftRangeFrom != 1.0f || PitchShiftRangeTo != 1.0f)
        Pitch *= Random::range(PitchShiftRangeFrom, PitchShiftRangeTo);
    if (Pitch != 1.0f) sound->setPitch(Pitch);
    sound->setSpatialBlend(spatialized ? 1.0f : 0.0f);
    if (!spatialized) {
        // A pooled source keeps the spatial curve of its last positional play, which would place
        // a two-dimensional sound at the origin; flat sounds must be heard the same everywhere.
        sound->setCustomCurve(AudioSourceCurveType::SpatialBlend, AnimationCurve());
        sound->transform()->setPosition(Vector3(0, 0, 0));
    }
    sound->play();
}

void AudioManager::playSoundAtPosition(SoundIds id, Vector3 position, float maxVolumeDistance,
                                       float minVolumeDistance) {
    if (id == SoundIds::SOUND_NONE) return;
    if (SoundLogging) logSoundId(id);
    SoundSpecs* row = rowOf(id);
    AudioSource* source = takeSource(row);
    if (!source) return;
    source->loop = false;
    // Rows share their sources: a quieter flat use must not leave a placed sound muffled.
    source->setVolume(1.0f);
    source->setSpatialBlend(1.0f);
    // Full volume is reached at the near distance, so maxVolumeDistance goes into minDistance and
    // the other into maxDistance.
    source->minDistance = maxVolumeDistance;
    source->maxDistance = minVolumeDistance;
    source->rolloffMode = AudioRolloffMode::Custom;
    source->curvesInWorldUnits = true;
    source->transform()->setPosition(position);
    // The default distances reuse the two curves built in awake; other distances build new ones on
    // each play.
    if (maxVolumeDistance == kDefaultMaxVolumeDistance && minVolumeDistance == kDefaultMinVolumeDistance) {
        source->setCustomCurve(AudioSourceCurveType::SpatialBlend, defaultSpatialCurve);
        source->setCustomCurve(AudioSourceCurveType::CustomRolloff, defaultVolumeRollOffCurve);
    } else {
        source->setCustomCurve(AudioSourceCurveType::SpatialBlend, buildSpatialCurve(minVolumeDistance));
        source->setCustomCurve(AudioSourceCurveType::CustomRolloff,
                               buildVolumeRollOffCurve(maxVolumeDistance, minVolumeDistance));
    }
    // The last argument must be true, or the shared overload would flatten the blend and move the
    // source to the origin.
    playSound(source, row->Pitch, row->PitchShiftRangeFrom, row->PitchShiftRangeTo, nullptr, true);
}

void AudioManager::playSoundLoop(SoundIds id) {
    if (id == SoundIds::SOUND_NONE) return;
    playSound(rowOf(id), true, 1.0f);
}

void AudioManager::stopSound(SoundIds id) {
    if (SoundSpecs* row = rowOf(id)) stopSound(row, false);
}

void AudioManager::stopSoundLoop(SoundIds id) {
    if (SoundSpecs* row = rowOf(id)) stopSound(row, true);
}

void AudioManager::stopSound(SoundSpecs* specs, bool IsLoop) {
    AudioSource* source = takeSource(specs);
    if (!source) return;
    if (IsLoop) source->loop = false;
    stopSound(source, specs);
}

void AudioManager::stopSound(AudioSource* sound, SoundSpecs* specs) {
    if (!sound) return;
    const std::string name = sound->gameObject()->name();
    for (const Ref<AudioSource>& entry : _sounds) {
        AudioSource* source = entry.get();
        // The listed name only has to contain the wanted one, so a wanted "Shot" also finds
        // "Shot(Clone)".
        if (!source || source->gameObject()->name().find(name) == std::string::npos) continue;
        // Without a row the name is enough. With one, the source must also be among the row's own,
        // so a similarly named source of another row plays on.
        bool ofRow = !specs;
        if (specs)
            for (const Ref<AudioSource>& own : specs->sources) ofRow = ofRow || own.get() == source;
        if (ofRow) source->stop();
    }
}

void AudioManager::playMusic(SoundIds id) {
    if (AudioSource* source = takeSource(rowOf(id))) playMusic(source);
}

void AudioManager::playMusic(AudioSource* music) {
    if (!music) return;
    warnWithoutMixer(music);
    music->mute = !musicOn();
    // A music left with its scene is gone from the list here, or a long session would keep one
    // entry for every mission it played.
    std::erase_if(_musics, [](const Ref<AudioSource>& m) { return m.get() == nullptr; });
    bool known = false;
    for (const Ref<AudioSource>& m : _musics) known = known || m.get() == music;
    // Each music is listed once, however often it is played again.
    if (!known) _musics.emplace_back(music);
    music->play();
}

// Only the mute flags change and playback runs on, so music switched back on continues from where
// it has got to.
void AudioManager::settingsChanged() {
    const bool sound = soundOn();
    const bool music = musicOn();
    for (const auto& s : _sounds)
        if (AudioSource* source = s.get()) source->mute = !sound;
    for (const auto& m : _musics)
        if (AudioSource* source = m.get()) source->mute = !music;
}

void AudioManager::loadUsedSoundIds() {
    const auto text = Files::readText(Application::dataFolder() + kUsedSoundsFile);
    if (!text) return;
    // Cleared only after a successful read; a missing file leaves the list as it was.
    UsedSoundIds.clear();
    std::size_t pos = 0;
    while (pos < text->size()) {
        const std::size_t end = text->find('\n', pos);
        // Takes the text up to the next line break, or the rest when the last line has none. Blank
        // lines are dropped below.
        std::string name = text->substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        if (!name.empty()) UsedSoundIds.push_back(std::move(name));
        if (end == std::string::npos) break;
        pos = end + 1;
    }
}

void AudioManager::logSoundId(SoundIds id) {
    const auto name = enumToName(id);
    if (!name) return;
    for (const std::string& used : UsedSoundIds)
        if (used == *name) return;
    // Reached only for a name not seen before, so the files are rewritten once per new sound and
    // not on every play.
    UsedSoundIds.emplace_back(*name);
    std::string list;
    for (const std::string& used : UsedSoundIds) list += used + "\n";
    const std::string folder = Application::dataFolder();
    // The stored list and the readable one hold the same lines; only the service reads the first.
    if (!Files::writeText(folder + kUsedSoundsFile, list) || !Files::writeText(folder + "/" + kUsedSoundsListFile, list))
        Debug::logWarning("AudioManager: could not write the list of used sounds to " + folder);
}

} // namespace hm::game
