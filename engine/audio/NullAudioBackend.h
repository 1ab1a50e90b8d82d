#pragma once
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/VoiceMixer.h"

namespace hm {

// No device: every frame moves the voices on by the frame's time, so sources end when their clips
// have run out, exactly as they would with sound.
class NullAudioBackend : public AudioBackend {
 public:
  explicit NullAudioBackend(std::shared_ptr<VoiceMixer> voices) : voices_(std::move(voices)) {}
  const char* name() const override { return "null"; }
  void beginFrame(float unscaledDeltaTime) override { voices_->advance(unscaledDeltaTime); }
  int outputRate() const override { return 48000; }

 private:
  std::shared_ptr<VoiceMixer> voices_;
};

}  // namespace hm
