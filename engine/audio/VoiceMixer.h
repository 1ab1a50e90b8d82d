#pragma once
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClipSamples.h"

namespace hm {

// What the main thread decides about a playing voice each frame.
struct VoiceSettings {
  float gainLeft = 1.0f;
  float gainRight = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  bool paused = false;
  bool ignoreListenerPause = false;
};

// The voices that are playing and the engine's own mixing. Shared between the main thread (which
// starts, stops and steers voices) and the audio device's thread (which mixes and moves them on),
// so every call takes the one lock; the lock is held for one device buffer at most.
// With no device (the null back end) advance() moves time on without making sound, so a voice
// ends exactly when its clip has run out either way.
class VoiceMixer {
 public:
  // Returns the voice id (> 0), or 0 when the clip has no samples.
  int play(std::shared_ptr<const AudioClipSamples> clip, double startSeconds, const VoiceSettings& s);
  void update(int id, const VoiceSettings& s);
  void stop(int id);
  void stopAll();
  // Exists and has not run out (a paused voice counts as playing here).
  bool isActive(int id) const;
  double positionSeconds(int id) const;
  // The settings the voice plays with now; false when there is no such voice.
  bool getSettings(int id, VoiceSettings& out) const;
  void setPositionSeconds(int id, double seconds);
  void setListenerPaused(bool paused);
  // Drops voices that ended; returns how many are left.
  size_t reap();
  size_t voiceCount() const;

  // Time passes without sound (null back end).
  void advance(double seconds);
  // Adds `frames` stereo frames (interleaved left, right) at `rate` Hz into out, moving voices on.
  void mix(float* out, int frames, int rate);

 private:
  struct Voice {
    int id;
    std::shared_ptr<const AudioClipSamples> clip;
    double position;  // frames of the clip
    VoiceSettings settings;
    float currentLeft;
    float currentRight;
    bool ended;
  };
  bool running(const Voice& v) const;
  Voice* find(int id);
  const Voice* find(int id) const;

  mutable std::mutex mutex_;
  std::vector<Voice> voices_;
  int nextId_ = 1;
  bool listenerPaused_ = false;
};

}  // namespace hm
