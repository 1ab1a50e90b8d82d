/*
 * Plays a clip through the AudioSystem's voices, as one main voice plus any number of overlapping
 * one-shots. The source holds voice ids rather than voices: 0 means no main voice, and ids of
 * voices that have ended are dropped in collectVoices. Starting a voice lists the source with the
 * system; disabling it stops its voices and takes it off the list. Voice settings are rebuilt from
 * the source's fields through settingsFor, both at the start and on later updates.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Debug.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace hm {

// Copies the settings but no playback state. Voice ids, the pause flag, the start time and the
// listing belong to the original; with a copied id, one source could stop the other's voice. A new
// setting has to be added to this list by hand, or copies lose it.
AudioSource::AudioSource(const AudioSource& o)
    : Behaviour(o),
      loop(o.loop),
      mute(o.mute),
      playOnAwake(o.playOnAwake),
      priority(o.priority),
      ignoreListenerPause(o.ignoreListenerPause),
      ignoreListenerVolume(o.ignoreListenerVolume),
      minDistance(o.minDistance),
      maxDistance(o.maxDistance),
      rolloffMode(o.rolloffMode),
      curvesInWorldUnits(o.curvesInWorldUnits),
      clip_(o.clip_),
      output_(o.output_),
      volume_(o.volume_),
      pitch_(o.pitch_),
      spatialBlend_(o.spatialBlend_),
      rolloffCurve_(o.rolloffCurve_),
      spatialCurve_(o.spatialCurve_),
      reverbCurve_(o.reverbCurve_),
      spreadCurve_(o.spreadCurve_) {}

AudioSystem* AudioSource::system() const {
  Engine* e = Engine::tryInstance();
  return e ? &e->service<AudioSystem>() : nullptr;
}

void AudioSource::setVolume(float v) {
  // NaN and infinity are ignored and the old volume stays, since clamp alone would pass NaN on.
  if (std::isfinite(v)) volume_ = std::clamp(v, 0.0f, 1.0f);
}

void AudioSource::setPitch(float p) {
  // The range starts at 0, so a pitch of -1 becomes 0 and does not play backwards.
  if (std::isfinite(p)) pitch_ = std::clamp(p, 0.0f, 3.0f);
}

void AudioSource::setSpatialBlend(float b) {
  if (std::isfinite(b)) spatialBlend_ = std::clamp(b, 0.0f, 1.0f);
}

void AudioSource::setCustomCurve(AudioSourceCurveType type, AnimationCurve curve) {
  switch (type) {
    case AudioSourceCurveType::CustomRolloff: rolloffCurve_ = std::move(curve); break;
    case AudioSourceCurveType::SpatialBlend: spatialCurve_ = std::move(curve); break;
    case AudioSourceCurveType::ReverbZoneMix: reverbCurve_ = std::move(curve); break;
    case AudioSourceCurveType::Spread: spreadCurve_ = std::move(curve); break;
  }
}

const AnimationCurve& AudioSource::getCustomCurve(AudioSourceCurveType type) const {
  switch (type) {
    case AudioSourceCurveType::CustomRolloff: return rolloffCurve_;
    case AudioSourceCurveType::SpatialBlend: return spatialCurve_;
    case AudioSourceCurveType::ReverbZoneMix: return reverbCurve_;
    case AudioSourceCurveType::Spread: return spreadCurve_;
  }
  // Reached only for a value outside the four enumerators, so that a valid reference is still
  // returned.
  return rolloffCurve_;
}

bool AudioSource::canPlay(const char* what) const {
  if (!isActiveAndEnabled()) {
    Debug::logWarning(std::string("Can not ") + what + " a disabled audio source" +
                      (gameObject() ? " ('" + gameObject()->name() + "')" : std::string()));
    return false;
  }
  return true;
}

void AudioSource::play() {
  if (!canPlay("play")) return;
  AudioClip* c = clip_.get();
  if (!c) {
    Debug::logWarning("AudioSource on '" + gameObject()->name() + "' has no clip to play");
    return;
  }
  AudioSystem* sys = system();
  if (!sys) return;
  // The old voice is stopped before its id is overwritten, because that id is the only handle to
  // it. One-shots are left sounding.
  if (mainVoice_) sys->voices().stop(mainVoice_);
  mainVoice_ = sys->voices().play(c->sampleData(), startTime_, sys->settingsFor(*this, 1.0f, loop));
  // The start time is used once: after setTime(2) on a silent source, play() begins at 2 seconds
  // and the next play() at 0.
  startTime_ = 0;
  paused_ = false;
  if (mainVoice_) listAsSounding(*sys);
}

void AudioSource::listAsSounding(AudioSystem& sys) {
  // Remembering the system keeps repeated plays from adding the source to it again.
  if (listedIn_ == &sys) return;
  sys.addSource(this);
  listedIn_ = &sys;
}

void AudioSource::stopVoices() {
  Engine* e = Engine::tryInstance();
  AudioSystem* sys = e ? e->findService<AudioSystem>() : nullptr;
  if (sys) {
    if (mainVoice_) sys->voices().stop(mainVoice_);
    for (const auto& o : oneShots_) sys->voices().stop(o.id);
  }
  // The ids are forgotten even when no audio system is found to stop them in.
  mainVoice_ = 0;
  oneShots_.clear();
}

void AudioSource::stop() {
  stopVoices();
  paused_ = false;
  startTime_ = 0;
}

void AudioSource::pause() {
  if (paused_) return;
  paused_ = true;
  // Applied at once: a paused source must not go on sounding until the end of the frame.
  if (AudioSystem* sys = system()) {
    std::vector<VoiceRef> mine;
    // paused_ must already be changed at this point, because collectVoices copies it into the
    // settings sent to each voice.
    collectVoices(*sys, mine);
    for (const auto& v : mine) sys->voices().update(v.id, v.settings);
  }
}

void AudioSource::unPause() {
  if (!paused_) return;
  paused_ = false;
  if (AudioSystem* sys = system()) {
    std::vector<VoiceRef> mine;
    collectVoices(*sys, mine);
    for (const auto& v : mine) sys->voices().update(v.id, v.settings);
  }
}

void AudioSource::playOneShot(AudioClip* c, float volumeScale) {
  if (!c) {
    Debug::logWarning("PlayOneShot was called with a null audio clip");
    return;
  }
  if (!canPlay("play a one-shot on")) return;
  AudioSystem* sys = system();
  if (!sys) return;
  if (!std::isfinite(volumeScale)) volumeScale = 1.0f;
  // One-shots start at 0 and never loop, whatever the source's loop field says.
  int id = sys->voices().play(c->sampleData(), 0.0, sys->settingsFor(*this, volumeScale, false));
  if (id) {
    // The scale is stored with the id because collectVoices rebuilds the settings later and would
    // otherwise lose it.
    oneShots_.push_back({id, volumeScale});
    listAsSounding(*sys);
  }
}

void AudioSource::playClipAtPoint(AudioClip* c, Vector3 position, float volume) {
  if (!c) {
    Debug::logWarning("PlayClipAtPoint was called with a null audio clip");
    return;
  }
  // A temporary object carries the source and is destroyed by timer. For a 2 second clip at time
  // scale 0.5 the timer is 2 * 0.5 + 0.05 = 1.05 scaled seconds, about 2.1 real ones.
  GameObject* go = GameObject::create("One shot audio");
  go->transform()->setPosition(position);
  auto* s = go->addComponent<AudioSource>();
  s->setClip(c);
  s->setSpatialBlend(1.0f);
  s->setVolume(volume);
  s->play();
  // Sound runs in real time, the destroy timer in scaled time.
  destroy(go, c->length() * std::max(Time::timeScale(), 0.01f) + 0.05f);
}

bool AudioSource::isPlaying() const {
  // A paused source reports false although it still holds its voices.
  if (paused_) return false;
  Engine* e = Engine::tryInstance();
  AudioSystem* sys = e ? e->findService<AudioSystem>() : nullptr;
  if (!sys) return false;
  if (mainVoice_ && sys->voices().isActive(mainVoice_)) return true;
  for (const auto& o : oneShots_)
    if (sys->voices().isActive(o.id)) return true;
  return false;
}

float AudioSource::time() const {
  Engine* e = Engine::tryInstance();
  AudioSystem* sys = e ? e->findService<AudioSystem>() : nullptr;
  // With no active main voice, the result is the position the next play() will start from.
  if (mainVoice_ && sys && sys->voices().isActive(mainVoice_))
    return static_cast<float>(sys->voices().positionSeconds(mainVoice_));
  return startTime_;
}

void AudioSource::setTime(float seconds) {
  if (!std::isfinite(seconds)) return;
  float len = clip_ ? clip_->length() : 0.0f;
  // Without a clip the length is 0, so the time becomes 0.
  seconds = std::clamp(seconds, 0.0f, len);
  Engine* e = Engine::tryInstance();
  AudioSystem* sys = e ? e->findService<AudioSystem>() : nullptr;
  // An active voice jumps at once; otherwise the time waits for the next play().
  if (mainVoice_ && sys && sys->voices().isActive(mainVoice_))
    sys->voices().setPositionSeconds(mainVoice_, seconds);
  else
    startTime_ = seconds;
}

bool AudioSource::collectVoices(AudioSystem& sys, std::vector<VoiceRef>& out) {
  VoiceMixer& voices = sys.voices();
  // Ended voices are dropped first, so settings are built only for active ones and the result
  // tells whether the source still has any.
  if (mainVoice_ && !voices.isActive(mainVoice_)) mainVoice_ = 0;
  std::erase_if(oneShots_, [&](const OneShot& o) { return !voices.isActive(o.id); });
  if (mainVoice_) {
    VoiceSettings s = sys.settingsFor(*this, 1.0f, loop);
    s.paused = paused_;
    out.push_back({mainVoice_, s, priority});
  }
  for (const auto& o : oneShots_) {
    VoiceSettings s = sys.settingsFor(*this, o.volumeScale, false);
    s.paused = paused_;
    out.push_back({o.id, s, priority});
  }
  return mainVoice_ || !oneShots_.empty();
}

void AudioSource::onEnable() {
  // Testing the clip here avoids the warning play() would log for a source without one.
  if (playOnAwake && clip_) play();
}

void AudioSource::onDisable() {
  stop();
  // listedIn_ is only compared with the current system, never dereferenced, so it may point to one
  // that no longer exists.
  if (listedIn_) {
    if (auto* e = Engine::tryInstance())
      if (auto* s = e->findService<AudioSystem>(); s == listedIn_) s->removeSource(this);
    listedIn_ = nullptr;
  }
}

void AudioSource::onDestroy() { stopVoices(); }

}  // namespace hm
