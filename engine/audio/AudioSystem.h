#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/VoiceMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace hm {

class AudioSource;
class AudioListener;

enum class AudioBackendKind { Automatic, Null, Sdl };

// The engine's sound: the voices, the back end that plays them, the listener, and the per-frame
// pass that turns every source's volume, mixer group, distance and direction into voice gains.
// Back end at creation: null for headless engines (tests, CI, soak runs), SDL when a window runs
// and a device opens, else null with a log line. Make it at start-up with
// engine.service<AudioSystem>() so the choice is made (and logged) once, before the first sound.
class AudioSystem : public EngineService {
 public:
  AudioSystem();
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // Overrides the choice for systems made after the call (tests of the device path; --headless).
  static void setBackendChoice(AudioBackendKind kind);
  static AudioBackendKind backendChoice();

  const char* backendName() const { return backend_->name(); }
  AudioBackend& backend() { return *backend_; }
  VoiceMixer& voices() { return *voices_; }

  float listenerVolume() const { return listenerVolume_; }
  void setListenerVolume(float v);
  bool listenerPaused() const { return listenerPaused_; }
  void setListenerPaused(bool paused);
  void addListener(AudioListener* l);
  void removeListener(AudioListener* l);
  // The listener sound is heard from: the first enabled one; null when none.
  AudioListener* listener() const;

  // The sources that have a voice, in the order they began to sound: a source joins when it
  // starts one and leaves once its last voice has ended (or when it is switched off). Only these
  // are visited each frame; a mission holds over a thousand sources, most of them silent.
  void addSource(AudioSource* s);
  void removeSource(AudioSource* s);

  // Cached per engine; null (logged) when content/resources/<path>.wav is missing or unreadable.
  AudioClip* loadWavResource(const std::string& path);

  // The voice settings a source's sound gets now (volume scale for one-shots).
  VoiceSettings settingsFor(const AudioSource& source, float volumeScale, bool loop) const;

  // More voices than this and the least important play silently (time still runs for them).
  static constexpr int kMaxAudibleVoices = 32;

  // Per-frame passes, run from phase hooks.
  void beginFrame();
  void updateVoices();

 private:
  // Declared first: the back end (and its device thread) goes before the voices it mixes.
  std::shared_ptr<VoiceMixer> voices_;
  std::unique_ptr<AudioBackend> backend_;
  Engine* engine_;
  int inputHook_ = 0;
  int updateHook_ = 0;
  float listenerVolume_ = 1.0f;
  bool listenerPaused_ = false;
  mutable bool warnedNoListener_ = false;
  mutable bool warnedManyListeners_ = false;
  std::vector<Ref<AudioListener>> listeners_;
  std::vector<Ref<AudioSource>> sounding_;
  std::map<std::string, std::unique_ptr<AudioClip>> clips_;
};

}  // namespace hm
