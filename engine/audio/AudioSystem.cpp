/*
 * Owns the voice mixer and the back end that drives it, and each frame turns the settings of the
 * sounding sources into left and right gains. The Input hook runs beginFrame, which passes the
 * frame's time to the back end. The PostLateUpdate hook runs updateVoices, which drops ended
 * voices, gathers the rest through collectVoices, silences those beyond the limit and writes the
 * settings to the mixer. Listener volume takes effect through settingsFor, while listener pause
 * goes to the mixer at once.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/app/Debug.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace hm {

namespace {

AudioBackendKind g_choice = AudioBackendKind::Automatic;

template <class T>
void addRef(std::vector<Ref<T>>& list, T* item) {
  for (const auto& r : list)
    if (r.get() == item) return;
  list.emplace_back(item);
}

template <class T>
void removeRef(std::vector<Ref<T>>& list, T* item) {
  std::erase_if(list, [item](const Ref<T>& r) { return !r || r.get() == item; });
}

}  // namespace

void AudioSystem::setBackendChoice(AudioBackendKind kind) { g_choice = kind; }
AudioBackendKind AudioSystem::backendChoice() { return g_choice; }

AudioSystem::AudioSystem() : voices_(std::make_shared<VoiceMixer>()), engine_(&Engine::instance()) {
  AudioBackendKind kind = g_choice;
  // HM_AUDIO is read only for Automatic, so an explicit setBackendChoice wins over it.
  if (kind == AudioBackendKind::Automatic) {
    const char* env = std::getenv("HM_AUDIO");
    if (env && std::strcmp(env, "null") == 0)
      kind = AudioBackendKind::Null;
    else
      kind = engine_->options().headless ? AudioBackendKind::Null : AudioBackendKind::Sdl;
  }
  if (kind == AudioBackendKind::Sdl) {
    std::string error;
    backend_ = SdlAudioBackend::open(voices_, error);
    if (backend_)
      Debug::log("Audio: SDL output at " + std::to_string(backend_->outputRate()) + " Hz");
    else
      Debug::logWarning("Audio: no output device (" + error + "); sound runs on the null back end");
  }
  // Covers both a Null choice and a failed SDL open, so backend_ is set before the hooks that use
  // it are added.
  if (!backend_) backend_ = std::make_unique<NullAudioBackend>(voices_);
  inputHook_ = engine_->addPhaseHook(FramePhase::Input, [this] { beginFrame(); }, -1000);
  // After particles and tweens have moved things, so 3D sound follows this frame's positions.
  updateHook_ = engine_->addPhaseHook(FramePhase::PostLateUpdate, [this] { updateVoices(); }, 200);
}

AudioSystem::~AudioSystem() {
  // Both hooks capture this and would call into a dead object if they stayed registered. Resetting
  // the back end next ends its mixing before the voices are cleared.
  engine_->removePhaseHook(inputHook_);
  engine_->removePhaseHook(updateHook_);
  backend_.reset();
  voices_->stopAll();
}

void AudioSystem::setListenerVolume(float v) {
  // clamp would let NaN through, and it would then spread into the gains; the old volume is kept
  // instead.
  if (!std::isfinite(v)) return;
  listenerVolume_ = std::clamp(v, 0.0f, 1.0f);
}

void AudioSystem::setListenerPaused(bool paused) {
  listenerPaused_ = paused;
  voices_->setListenerPaused(paused);
}

void AudioSystem::addListener(AudioListener* l) { addRef(listeners_, l); }
void AudioSystem::removeListener(AudioListener* l) { removeRef(listeners_, l); }

AudioListener* AudioSystem::listener() const {
  AudioListener* found = nullptr;
  int live = 0;
  for (const auto& r : listeners_)
    if (r && r->isActiveAndEnabled()) {
      if (!found) found = r.get();
      ++live;
    }
  if (live > 1 && !warnedManyListeners_) {
    warnedManyListeners_ = true;
    Debug::logWarning("There are " + std::to_string(live) +
                      " audio listeners in the scene; sound is heard from the first one");
  }
  return found;
}

void AudioSystem::addSource(AudioSource* s) { addRef(sounding_, s); }
void AudioSystem::removeSource(AudioSource* s) { removeRef(sounding_, s); }

// The cache key is the full path, while the clip is named after its last part: "sfx/click" gives a
// clip named "click". clips_ keeps ownership, so the returned pointer lasts as long as this
// system. A failed load is not cached, so the next call tries the file again.
AudioClip* AudioSystem::loadWavResource(const std::string& path) {
  if (auto it = clips_.find(path); it != clips_.end()) return it->second.get();
  auto bytes = Resources::readContentFile("resources/" + path + ".wav");
  if (!bytes) {
    Debug::logError("Audio clip '" + path + "' not found (no registered clip and no resources/" + path + ".wav)");
    return nullptr;
  }
  auto slash = path.find_last_of('/');
  auto clip = AudioClip::fromWav(slash == std::string::npos ? path : path.substr(slash + 1), *bytes);
  if (!clip) return nullptr;
  AudioClip* raw = clip.get();
  clips_[path] = std::move(clip);
  return raw;
}

VoiceSettings AudioSystem::settingsFor(const AudioSource& s, float volumeScale, bool loop) const {
  VoiceSettings v;
  v.loop = loop;
  v.pitch = s.pitch();
  v.ignoreListenerPause = s.ignoreListenerPause;
  float gain = s.mute ? 0.0f : s.volume() * std::max(0.0f, volumeScale);
  if (!s.ignoreListenerVolume) gain *= listenerVolume_;
  if (AudioMixerGroup* g = s.outputAudioMixerGroup())
    if (AudioMixer* m = g->audioMixer()) gain *= m->groupGain(g);

  float pan = 0;
  float blend = s.spatialBlend();
  const AnimationCurve& blendCurve = s.getCustomCurve(AudioSourceCurveType::SpatialBlend);
  // A blend curve needs the distance, so its keys open the 3D branch even when spatialBlend is 0.
  if (blend > 0 || blendCurve.length() > 0) {
    AudioListener* l = listener();
    if (!l) {
      if (!warnedNoListener_) {
        warnedNoListener_ = true;
        Debug::logWarning("There are no audio listeners in the scene; 3D sound plays as if at the listener");
      }
    } else if (s.transform() && l->transform()) {
      const Vector3 offset = s.transform()->position() - l->transform()->position();
      const float d = offset.magnitude();
      const float minD = std::max(1e-3f, s.minDistance);
      const float maxD = std::max(minD, s.maxDistance);
      const float curveX = s.curvesInWorldUnits ? d : d / maxD;
      if (blendCurve.length() > 0) blend = std::clamp(blendCurve.evaluate(curveX), 0.0f, 1.0f);
      float att = 1;
      switch (s.rolloffMode) {
        // With minDistance 1 and maxDistance 500, d = 4 gives 0.25, and d = 1000 is held at 1 /
        // 500 = 0.002.
        case AudioRolloffMode::Logarithmic:
          // Held beyond the far distance rather than fading on forever.
          att = d <= minD ? 1.0f : minD / std::min(d, maxD);
          break;
        case AudioRolloffMode::Linear:
          // Between 1 and 11, d = 6 gives 5 / 10 = 0.5. Equal distances leave no slope to divide
          // by, so the falloff becomes a step at minD.
          att = maxD > minD ? std::clamp((maxD - d) / (maxD - minD), 0.0f, 1.0f) : (d <= minD ? 1.0f : 0.0f);
          break;
        case AudioRolloffMode::Custom: {
          const AnimationCurve& c = s.getCustomCurve(AudioSourceCurveType::CustomRolloff);
          att = c.length() > 0 ? std::clamp(c.evaluate(curveX), 0.0f, 1.0f) : 1.0f;
          break;
        }
      }
      // Distance acts only on the 3D share: blend 0.5 with att 0.2 gives 0.5 + 0.1 = 0.6.
      gain *= (1.0f - blend) + blend * att;
      // The dot product is the cosine between the direction to the source and the listener's
      // right. A source straight to the right at blend 0.5 gives pan 0.5, so the left ear gets
      // half the gain and the right ear all of it. At almost no distance there is no direction,
      // and pan stays 0.
      if (d > 1e-4f) pan = blend * Vector3::dot(offset / d, l->transform()->right());
    }
  }
  // Balance law: a centred sound keeps its full gain in both ears.
  v.gainLeft = gain * std::min(1.0f, 1.0f - pan);
  v.gainRight = gain * std::min(1.0f, 1.0f + pan);
  return v;
}

void AudioSystem::beginFrame() { backend_->beginFrame(Time::unscaledDeltaTime()); }

void AudioSystem::updateVoices() {
  // Reaped first, so finished voices are gone from the mixer before the sources are asked about
  // theirs.
  voices_->reap();
  // Filled and used up within this call; its buffer is kept to spare an allocation per frame.
  thread_local std::vector<AudioSource::VoiceRef> all;
  all.clear();
  // A source whose voices have all ended leaves the list (it joins again with its next sound).
  std::erase_if(sounding_, [&](const Ref<AudioSource>& r) {
    AudioSource* s = r.get();
    if (!s) return true;
    if (s->collectVoices(*this, all)) return false;
    s->listedIn_ = nullptr;
    return true;
  });
  // Voices are ranked by priority, then by their louder ear, and equal ones keep the order they
  // were gathered in, so the choice does not flicker between frames. With 40 voices the last 8 get
  // zero gains.
  if (all.size() > static_cast<size_t>(kMaxAudibleVoices)) {
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) {
      if (a.priority != b.priority) return a.priority < b.priority;
      return std::max(a.settings.gainLeft, a.settings.gainRight) > std::max(b.settings.gainLeft, b.settings.gainRight);
    });
    for (size_t i = kMaxAudibleVoices; i < all.size(); ++i) all[i].settings.gainLeft = all[i].settings.gainRight = 0;
  }
  for (const auto& v : all) voices_->update(v.id, v.settings);
}

}  // namespace hm
