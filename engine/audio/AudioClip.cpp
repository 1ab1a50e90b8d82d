/*
 * Builds sound clips from silence, raw floats, WAV bytes or a file on disk, and copies samples in
 * and out of them. The factories that make a clip fill a fresh sample block and hand it to the
 * constructor, after which the block is not edited. Writing later swaps in a changed copy, so
 * whoever shares the old block keeps reading the same data. Offsets are counted in frames and
 * become float indexes when multiplied by the channel count.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/app/Debug.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/WavDecoder.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"

namespace hm {

namespace {
bool validFormat(const std::string& name, int channels, int frequency) {
  if (channels < 1 || channels > 8 || frequency < 1000 || frequency > 384000) {
    Debug::logError("AudioClip '" + name + "': " + std::to_string(channels) + " channels at " +
                    std::to_string(frequency) + " Hz is not a playable format");
    return false;
  }
  return true;
}
}  // namespace

// A null block is replaced by an empty one, so data_ is never null and the accessors can
// dereference it without a check.
AudioClip::AudioClip(std::string name, std::shared_ptr<const AudioClipSamples> samples)
    : Object(std::move(name)), data_(samples ? std::move(samples) : std::make_shared<AudioClipSamples>()) {}

std::unique_ptr<AudioClip> AudioClip::create(const std::string& name, int lengthSamples, int channels, int frequency) {
  if (!validFormat(name, channels, frequency)) return nullptr;
  if (lengthSamples < 0) {
    Debug::logError("AudioClip '" + name + "': a negative length");
    return nullptr;
  }
  auto s = std::make_shared<AudioClipSamples>();
  s->channels = channels;
  s->frequency = frequency;
  // Both factors are widened before the multiplication so that a long clip cannot overflow int.
  // 100 frames of stereo give 200 floats.
  s->data.assign(static_cast<size_t>(lengthSamples) * static_cast<size_t>(channels), 0.0f);
  return std::make_unique<AudioClip>(name, std::move(s));
}

std::unique_ptr<AudioClip> AudioClip::fromSamples(const std::string& name, std::vector<float> interleaved, int channels,
                                                  int frequency) {
  if (!validFormat(name, channels, frequency)) return nullptr;
  auto s = std::make_shared<AudioClipSamples>();
  s->channels = channels;
  s->frequency = frequency;
  // Cuts a trailing partial frame: 7 floats at 2 channels become 6. The format check above has
  // already ruled out a channel count of zero, which would break the remainder.
  interleaved.resize(interleaved.size() - interleaved.size() % static_cast<size_t>(channels));
  // NaN is the one value unequal to itself. It needs its own test because clamp would let it
  // through.
  for (float& v : interleaved) v = v != v ? 0.0f : std::clamp(v, -1.0f, 1.0f);
  s->data = std::move(interleaved);
  return std::make_unique<AudioClip>(name, std::move(s));
}

std::unique_ptr<AudioClip> AudioClip::fromWav(const std::string& name, std::string_view bytes) {
  auto s = std::make_shared<AudioClipSamples>();
  std::string error;
  if (!WavDecoder::decode(bytes, *s, error)) {
    Debug::logError("AudioClip '" + name + "': " + error);
    return nullptr;
  }
  return std::make_unique<AudioClip>(name, std::move(s));
}

std::unique_ptr<AudioClip> AudioClip::loadWavFile(const std::string& filePath) {
  std::ifstream in(filePath, std::ios::binary);
  if (!in) {
    Debug::logError("AudioClip: cannot open '" + filePath + "'");
    return nullptr;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  std::string name = filePath;
  // The folder goes first, so that a dot in a folder name is not taken for the extension.
  // "sounds/hit.wav" becomes "hit", and "a.b.wav" becomes "a.b".
  if (auto slash = name.find_last_of('/'); slash != std::string::npos) name = name.substr(slash + 1);
  if (auto dot = name.find_last_of('.'); dot != std::string::npos) name = name.substr(0, dot);
  return fromWav(name, ss.str());
}

AudioClip* AudioClip::load(const std::string& resourcePath) {
  if (auto* c = Resources::load<AudioClip>(resourcePath)) return c;
  // A path registered with another type ends the search here, so no WAV file is loaded in its
  // place.
  if (Resources::isRegistered(resourcePath)) {
    Debug::logError("Resource '" + resourcePath + "' is not an audio clip");
    return nullptr;
  }
  return Engine::instance().service<AudioSystem>().loadWavResource(resourcePath);
}

float AudioClip::length() const {
  return data_->frequency > 0 ? static_cast<float>(data_->frames()) / static_cast<float>(data_->frequency) : 0.0f;
}

bool AudioClip::getData(std::span<float> out, int offsetSamples) const {
  // An offset equal to samples() is accepted and copies nothing. The check also keeps the unsigned
  // subtraction below from wrapping. With 10 stereo frames and offset 8, from is 16 and at most 4
  // floats are copied; any remainder of out is left untouched.
  if (offsetSamples < 0 || offsetSamples > samples()) return false;
  size_t from = static_cast<size_t>(offsetSamples) * static_cast<size_t>(channels());
  size_t n = std::min(out.size(), data_->data.size() - from);
  std::copy_n(data_->data.begin() + static_cast<std::ptrdiff_t>(from), n, out.begin());
  return true;
}

bool AudioClip::setData(std::span<const float> in, int offsetSamples) {
  if (offsetSamples < 0 || offsetSamples > samples()) return false;
  // The whole clip is duplicated on each call, however few samples change, so many small writes
  // cost far more than one large one. Input past the end is dropped; the clip never grows.
  auto copy = std::make_shared<AudioClipSamples>(*data_);
  size_t from = static_cast<size_t>(offsetSamples) * static_cast<size_t>(channels());
  size_t n = std::min(in.size(), copy->data.size() - from);
  for (size_t i = 0; i < n; ++i) {
    float v = in[i];
    copy->data[from + i] = v != v ? 0.0f : std::clamp(v, -1.0f, 1.0f);
  }
  data_ = std::move(copy);
  return true;
}

}  // namespace hm
