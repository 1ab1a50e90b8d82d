#pragma once
#include <string>

#include "engine/core/Object.h"

namespace hm {

class AudioMixer;

// A bus of an AudioMixer that sources send to ("Music", "SFX"); owned by its mixer, so a Ref to
// a group reads empty once the mixer is gone.
class AudioMixerGroup : public Object {
 public:
  AudioMixerGroup(std::string name, AudioMixer* mixer, AudioMixerGroup* parent)
      : Object(std::move(name)), mixer_(mixer), parent_(parent) {}
  AudioMixerGroup(const AudioMixerGroup&) = delete;
  AudioMixerGroup& operator=(const AudioMixerGroup&) = delete;

  AudioMixer* audioMixer() const { return mixer_; }
  AudioMixerGroup* parent() const { return parent_; }
  // "Master/SFX".
  std::string path() const { return parent_ ? parent_->path() + "/" + name() : name(); }

 private:
  AudioMixer* mixer_;
  AudioMixerGroup* parent_;
};

}  // namespace hm
