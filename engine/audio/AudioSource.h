#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/VoiceMixer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace hm {

class AudioSystem;

enum class AudioRolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };
enum class AudioSourceCurveType { CustomRolloff = 0, SpatialBlend = 1, ReverbZoneMix = 2, Spread = 3 };

// Plays clips on an object: one main clip (play/stop/pause, loop, time) plus any number of
// one-shots over it. Volume, pitch, mute, the mixer group, and for 3D sound (spatialBlend 1) the
// distance to the listener shape what is heard; changes apply from the next frame.
class AudioSource : public Behaviour {
  HM_COMPONENT(AudioSource)

 public:
  AudioSource() = default;
  // A copy starts silent: voices belong to the original.
  AudioSource(const AudioSource& o);

  AudioClip* clip() const { return clip_.get(); }
  void setClip(AudioClip* c) { clip_ = c; }

  void play();
  void stop();
  void pause();
  void unPause();
  // Plays over whatever the source already plays; stopped by stop(), never looped.
  void playOneShot(AudioClip* clip, float volumeScale = 1.0f);
  // A temporary 3D source at `position` that removes itself when the clip is over.
  static void playClipAtPoint(AudioClip* clip, Vector3 position, float volume = 1.0f);

  // The main clip or a one-shot is sounding (not while paused).
  bool isPlaying() const;
  // Seconds into the main clip; set before play() to start there.
  float time() const;
  void setTime(float seconds);

  bool loop = false;
  bool mute = false;
  bool playOnAwake = true;
  // 0 most important .. 256 least; decides who goes silent when too many voices play.
  int priority = 128;
  bool ignoreListenerPause = false;
  bool ignoreListenerVolume = false;
  float minDistance = 1.0f;
  float maxDistance = 500.0f;
  AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
  // The custom curves' keys are world distances rather than fractions of maxDistance.
  bool curvesInWorldUnits = false;

  float volume() const { return volume_; }
  void setVolume(float v);
  float pitch() const { return pitch_; }
  void setPitch(float p);
  // 0: heard the same everywhere (2D), 1: fully placed in the world (3D).
  float spatialBlend() const { return spatialBlend_; }
  void setSpatialBlend(float b);
  // Curves over distance / maxDistance (0..1), or over the distance itself with
  // curvesInWorldUnits. CustomRolloff is used with rolloffMode Custom; a
  // SpatialBlend curve replaces spatialBlend.
  void setCustomCurve(AudioSourceCurveType type, AnimationCurve curve);
  const AnimationCurve& getCustomCurve(AudioSourceCurveType type) const;

  AudioMixerGroup* outputAudioMixerGroup() const { return output_.get(); }
  void setOutputAudioMixerGroup(AudioMixerGroup* g) { output_ = g; }

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  bool usesFrameUpdates() const override { return false; }

  // Engine side: every voice of this source with its current settings; false when it has none.
  struct VoiceRef {
    int id;
    VoiceSettings settings;
    int priority;
  };
  bool collectVoices(AudioSystem& system, std::vector<VoiceRef>& out);
  // The main clip's voice in the system's VoiceMixer (0: none), for diagnostics.
  int mainVoiceId() const { return mainVoice_; }

 private:
  struct OneShot {
    int id;
    float volumeScale;
  };
  AudioSystem* system() const;
  bool canPlay(const char* what) const;
  void stopVoices();
  // Puts the source in the system's sounding list once it has a voice there.
  void listAsSounding(AudioSystem& system);

  Ref<AudioClip> clip_;
  Ref<AudioMixerGroup> output_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  float spatialBlend_ = 0.0f;
  AnimationCurve rolloffCurve_;
  AnimationCurve spatialCurve_;
  AnimationCurve reverbCurve_;
  AnimationCurve spreadCurve_;
  int mainVoice_ = 0;
  std::vector<OneShot> oneShots_;
  bool paused_ = false;
  float startTime_ = 0.0f;
  // The system whose sounding list holds this source (null: none); that system clears it when it
  // lets the source go.
  friend class AudioSystem;
  AudioSystem* listedIn_ = nullptr;
};

}  // namespace hm
