#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace hm {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// Attack, decay to a sustain level, release at the end (seconds; sustain 0..1).
struct SynthEnvelope {
  float attack = 0.005f;
  float decay = 0.0f;
  float sustain = 1.0f;
  float release = 0.03f;
};

// Procedural clips for content until recorded sounds exist: tones, sweeps (lasers, whooshes),
// noise bursts (shots, explosions) and note sequences (jingles, music loops). Mono, 22.05 kHz.
// Noise draws from its own seeded generator: the same arguments always give the same clip.
class AudioSynth {
 public:
  static constexpr int kSampleRate = 22050;

  static std::unique_ptr<AudioClip> tone(const std::string& name, Waveform wave, float frequency, float seconds,
                                         float volume = 0.5f, SynthEnvelope env = {});
  // Frequency glides exponentially from startHz to endHz.
  static std::unique_ptr<AudioClip> sweep(const std::string& name, Waveform wave, float startHz, float endHz,
                                          float seconds, float volume = 0.5f, SynthEnvelope env = {});
  // White noise with an exponential decay (per second) through a one-pole low-pass: 1 leaves it
  // bright, toward 0 it gets duller (a distant boom).
  static std::unique_ptr<AudioClip> noiseBurst(const std::string& name, float seconds, float volume = 0.5f,
                                               float decayPerSecond = 8.0f, float brightness = 1.0f, int seed = 1);
  // One note per entry (Hz; 0 is a rest), each noteSeconds long with its own envelope.
  static std::unique_ptr<AudioClip> sequence(const std::string& name, Waveform wave, const std::vector<float>& notes,
                                             float noteSeconds, float volume = 0.4f, SynthEnvelope env = {});
  static std::unique_ptr<AudioClip> silence(const std::string& name, float seconds);

  // Equal temperament, A4 (note 69) = 440 Hz.
  static float noteFrequency(int midiNote);
};

}  // namespace hm
