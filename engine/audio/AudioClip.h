#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClipSamples.h"
#include "engine/core/Object.h"

namespace hm {

// A sound: sample data with its channel count and rate. Made procedurally (AudioSynth), from
// samples, or read from WAV; content registers clips as assets or ships WAV files under
// content/resources/<path>.wav.
class AudioClip : public Object {
 public:
  AudioClip(std::string name, std::shared_ptr<const AudioClipSamples> samples);
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // Silence of lengthSamples frames; false arguments are logged and give null.
  static std::unique_ptr<AudioClip> create(const std::string& name, int lengthSamples, int channels, int frequency);
  static std::unique_ptr<AudioClip> fromSamples(const std::string& name, std::vector<float> interleaved, int channels,
                                                int frequency);
  // Null (with a logged reason) when the bytes are not a usable WAV file.
  static std::unique_ptr<AudioClip> fromWav(const std::string& name, std::string_view bytes);
  static std::unique_ptr<AudioClip> loadWavFile(const std::string& filePath);
  // A clip by resource path: a registered asset, else content/resources/<path>.wav read once per
  // engine. Null (logged) when neither exists.
  static AudioClip* load(const std::string& resourcePath);

  float length() const;
  int samples() const { return data_->frames(); }  // frames, per channel
  int channels() const { return data_->channels; }
  int frequency() const { return data_->frequency; }

  // Interleaved copies from / into the clip starting at a frame; false when out of range.
  bool getData(std::span<float> out, int offsetSamples) const;
  // Writing makes new sample data: voices already playing keep the old data to the end.
  bool setData(std::span<const float> in, int offsetSamples);

  const std::shared_ptr<const AudioClipSamples>& sampleData() const { return data_; }

 private:
  std::shared_ptr<const AudioClipSamples> data_;
};

}  // namespace hm
