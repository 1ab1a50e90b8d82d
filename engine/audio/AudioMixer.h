#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Resources.h"

namespace hm {

// Groups in a tree under a master group, and exposed float parameters in decibels, each bound to
// one group's attenuation ("MsxVolume" and "MuteMsx" both on "Music"; "GlobalVolume" on the
// master). A group's gain is the product of its parameters' linear gains and its parent's gain.
// Loadable as a data asset (content/resources/<path>.json):
//   {"groups": [{"name": "Master"}, {"name": "Music", "parent": "Master"}],
//    "exposed": [{"name": "MsxVolume", "group": "Music", "default": 0}]}
class AudioMixer : public DataAsset {
 public:
  static constexpr float kMinDecibels = -80.0f;  // silence
  static constexpr float kMaxDecibels = 20.0f;

  AudioMixer() = default;
  explicit AudioMixer(std::string name) { setName(std::move(name)); }
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  // "Master" with "Music" and "SFX" below it, exposing "GlobalVolume" (master), "MsxVolume" and
  // "MuteMsx" (music), "SfxVolume" and "MuteSfx" (effects), all at 0 dB.
  static std::unique_ptr<AudioMixer> createDefault(const std::string& name = "MainMixer");

  // The first group added is the master; later groups without a parent go under it. Null (logged)
  // for a duplicate name.
  AudioMixerGroup* addGroup(const std::string& name, AudioMixerGroup* parent = nullptr);
  AudioMixerGroup* masterGroup() const { return groups_.empty() ? nullptr : groups_.front().get(); }
  // Groups whose path ends with subPath ("SFX", "Master/SFX"); every group for an empty one.
  std::vector<AudioMixerGroup*> findMatchingGroups(const std::string& subPath) const;
  bool exposeParameter(const std::string& name, AudioMixerGroup* group, float defaultDecibels = 0.0f);
  std::vector<std::string> exposedParameterNames() const;

  // Clamped to kMinDecibels..kMaxDecibels. False for an unknown parameter or a value that is not a
  // finite number (logged; the value stays).
  bool setFloat(const std::string& name, float decibels);
  bool getFloat(const std::string& name, float& decibels) const;
  // Back to the parameter's default.
  bool clearFloat(const std::string& name);

  // Linear gain of a group through its parents (1 for null).
  float groupGain(const AudioMixerGroup* group) const;

  static float decibelsToLinear(float decibels);
  static float linearToDecibels(float linear);

  bool loadFromJson(const std::string& json) override;

 private:
  struct Parameter {
    std::string name;
    AudioMixerGroup* group;
    float defaultDecibels;
    float decibels;
  };
  Parameter* findParameter(const std::string& name);
  const Parameter* findParameter(const std::string& name) const;

  std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
  std::vector<Parameter> parameters_;
};

}  // namespace hm
