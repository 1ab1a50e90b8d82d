#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/VoiceMixer.h"

namespace hm {

// An SDL audio device (48 kHz float stereo) whose callback mixes the voices with the engine's own
// mixer. The callback runs on SDL's audio thread; VoiceMixer's lock guards what both threads see.
class SdlAudioBackend : public AudioBackend {
 public:
  // Null with the reason in `error` when no device opens.
  static std::unique_ptr<SdlAudioBackend> open(std::shared_ptr<VoiceMixer> voices, std::string& error);
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  const char* name() const override { return "sdl"; }
  void beginFrame(float) override {}
  int outputRate() const override { return rate_; }
  // Frames mixed so far (read on the main thread; for diagnostics and tests).
  std::uint64_t framesMixed() const;

 private:
  SdlAudioBackend() = default;
  static void callback(void* self, unsigned char* stream, int len);

  std::shared_ptr<VoiceMixer> voices_;
  std::uint32_t device_ = 0;
  int rate_ = 48000;
  std::uint64_t framesMixed_ = 0;  // written on the audio thread under the device lock
};

}  // namespace hm
