/*
 * Builds short mono clips in memory by arithmetic alone. The makers check their arguments, fill a
 * float buffer and hand it to finish, which wraps it as a clip at kSampleRate. In tones, sweeps
 * and sequences a sample is volume times envelope times oscillator, while noiseBurst shapes
 * filtered noise by itself. A maker that refuses its arguments logs why and returns null, so
 * callers must test the result.
 */
#include "engine/audio/AudioSynth.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Debug.h"
#include "engine/math/RandomGenerator.h"

namespace hm {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr float kMaxSeconds = 600.0f;

// The negated comparison also turns away NaN, which a plain seconds <= 0 test would let through.
// The limit keeps sample counts well inside an int: 600 s is 13,230,000 samples.
bool validLength(const std::string& name, float seconds) {
  if (!(seconds > 0) || seconds > kMaxSeconds) {
    Debug::logError("AudioSynth '" + name + "': a length of " + std::to_string(seconds) +
                    " s is outside 0..600 s");
    return false;
  }
  return true;
}

// Takes the attack, decay or sustain gain from t, then scales it by the release, which is counted
// back from the end and can overlap the earlier stages in a short clip. With the default envelope
// and a length of 0.5 s, t = 0.0025 gives 0.5, and t = 0.485 leaves a tail of 0.015 s, again 0.5.
float envelope(const SynthEnvelope& e, float t, float length) {
  float g = 1.0f;
  if (e.attack > 0 && t < e.attack) g = t / e.attack;
  else if (e.decay > 0 && t < e.attack + e.decay) g = 1.0f + (e.sustain - 1.0f) * ((t - e.attack) / e.decay);
  else g = e.sustain;
  float tail = length - t;
  if (e.release > 0 && tail < e.release) g *= std::max(0.0f, tail / e.release);
  return std::clamp(g, 0.0f, 1.0f);
}

// Only the fraction of phase counts, so one unit is a full cycle. Triangle starts at its low
// point: p = 0 gives -1, 0.25 gives 0, 0.5 gives 1. Noise ignores phase and uses one draw per
// call.
float oscillator(Waveform w, double phase, RandomGenerator& rng) {
  double p = phase - std::floor(phase);
  switch (w) {
    case Waveform::Sine: return static_cast<float>(std::sin(kTwoPi * p));
    case Waveform::Square: return p < 0.5 ? 1.0f : -1.0f;
    case Waveform::Triangle: return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
    case Waveform::Saw: return static_cast<float>(2.0 * p - 1.0);
    case Waveform::Noise: return rng.range(-1.0f, 1.0f);
  }
  return 0.0f;
}

std::unique_ptr<AudioClip> finish(const std::string& name, std::vector<float> samples) {
  return AudioClip::fromSamples(name, std::move(samples), 1, AudioSynth::kSampleRate);
}

}  // namespace

// Twelve notes up double the frequency: note 81 gives 880 Hz.
float AudioSynth::noteFrequency(int midiNote) { return 440.0f * std::pow(2.0f, (midiNote - 69) / 12.0f); }

std::unique_ptr<AudioClip> AudioSynth::tone(const std::string& name, Waveform wave, float frequency, float seconds,
                                            float volume, SynthEnvelope env) {
  return sweep(name, wave, frequency, frequency, seconds, volume, env);
}

std::unique_ptr<AudioClip> AudioSynth::sweep(const std::string& name, Waveform wave, float startHz, float endHz,
                                             float seconds, float volume, SynthEnvelope env) {
  if (!validLength(name, seconds)) return nullptr;
  if (!(startHz > 0) || !(endHz > 0) || startHz > kSampleRate / 2 || endHz > kSampleRate / 2) {
    Debug::logError("AudioSynth '" + name + "': frequencies must be between 0 and " +
                    std::to_string(kSampleRate / 2) + " Hz");
    return nullptr;
  }
  const int n = static_cast<int>(std::lround(seconds * kSampleRate));
  std::vector<float> out(static_cast<size_t>(n));
  RandomGenerator rng(static_cast<int>(startHz * 7 + endHz * 13));
  const double ratio = std::log(static_cast<double>(endHz) / startHz);
  double phase = 0;
  const float v = std::clamp(volume, 0.0f, 1.0f);
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    // Equal time steps multiply the frequency by equal factors: from 200 to 800 Hz the midpoint is
    // 400 Hz. The max keeps a one-sample clip from dividing by zero.
    const double f = startHz * std::exp(ratio * (static_cast<double>(i) / std::max(1, n - 1)));
    out[static_cast<size_t>(i)] = v * envelope(env, t, seconds) * oscillator(wave, phase, rng);
    // Phase is summed step by step; computing it as f * t would make the wave jump while f
    // changes.
    phase += f / kSampleRate;
  }
  return finish(name, std::move(out));
}

std::unique_ptr<AudioClip> AudioSynth::noiseBurst(const std::string& name, float seconds, float volume,
                                                  float decayPerSecond, float brightness, int seed) {
  if (!validLength(name, seconds)) return nullptr;
  const int n = static_cast<int>(std::lround(seconds * kSampleRate));
  std::vector<float> out(static_cast<size_t>(n));
  RandomGenerator rng(seed);
  const float a = std::clamp(brightness, 0.01f, 1.0f);
  const float v = std::clamp(volume, 0.0f, 1.0f);
  const float decay = std::max(0.0f, decayPerSecond);
  float lp = 0;
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    // Moves lp the fraction a toward a new draw. At a = 1 lp is the draw itself, and the 0.01
    // floor on a keeps lp from sticking at 0.
    lp += a * (rng.range(-1.0f, 1.0f) - lp);
    // A short fade at the end keeps the cut from clicking.
    const float tail = std::min(1.0f, (seconds - t) / 0.01f);
    out[static_cast<size_t>(i)] = v * std::exp(-decay * t) * tail * lp;
  }
  return finish(name, std::move(out));
}

std::unique_ptr<AudioClip> AudioSynth::sequence(const std::string& name, Waveform wave, const std::vector<float>& notes,
                                                float noteSeconds, float volume, SynthEnvelope env) {
  if (notes.empty() || !validLength(name, noteSeconds * static_cast<float>(notes.size()))) {
    if (notes.empty()) Debug::logError("AudioSynth '" + name + "': a sequence needs notes");
    return nullptr;
  }
  const int per = static_cast<int>(std::lround(noteSeconds * kSampleRate));
  std::vector<float> out(static_cast<size_t>(per) * notes.size(), 0.0f);
  RandomGenerator rng(static_cast<int>(notes.size()));
  const float v = std::clamp(volume, 0.0f, 1.0f);
  for (size_t k = 0; k < notes.size(); ++k) {
    const float f = notes[k];
    // A skipped entry leaves its slot at the zeros the buffer started with, so later notes keep
    // their place in time.
    if (!(f > 0) || f > kSampleRate / 2) continue;
    double phase = 0;
    for (int i = 0; i < per; ++i) {
      const float t = static_cast<float>(i) / kSampleRate;
      out[k * static_cast<size_t>(per) + static_cast<size_t>(i)] =
          v * envelope(env, t, noteSeconds) * oscillator(wave, phase, rng);
      phase += static_cast<double>(f) / kSampleRate;
    }
  }
  return finish(name, std::move(out));
}

std::unique_ptr<AudioClip> AudioSynth::silence(const std::string& name, float seconds) {
  if (!validLength(name, seconds)) return nullptr;
  return finish(name, std::vector<float>(static_cast<size_t>(std::lround(seconds * kSampleRate)), 0.0f));
}

}  // namespace hm
