/*
 * Opens an SDL device and mixes the voices on its audio thread whenever it asks for samples. open
 * builds the object, starts the device and passes ownership to the caller; from then on callback
 * pulls sound from the mixer until the destructor closes the device. The frame count is shared
 * between the threads under the device lock.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace hm {

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open(std::shared_ptr<VoiceMixer> voices, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<SdlAudioBackend> b(new SdlAudioBackend());
  b->voices_ = std::move(voices);
  SDL_AudioSpec want{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &SdlAudioBackend::callback;
  want.userdata = b.get();
  SDL_AudioSpec have{};
  // Format and channels are held fixed (SDL converts if the device differs); the rate may change.
  b->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (b->device_ == 0) {
    error = SDL_GetError();
    // device_ is still 0 here, so b's destructor skips its own quit and the subsystem is released
    // once.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // The device opens paused, so rate_ is in place before the first callback reads it.
  b->rate_ = have.freq > 0 ? have.freq : 48000;
  SDL_PauseAudioDevice(b->device_, 0);
  return b;
}

SdlAudioBackend::~SdlAudioBackend() {
  if (device_) {
    // Waits for a running callback to return, so the mixer is not touched afterwards.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

std::uint64_t SdlAudioBackend::framesMixed() const {
  SDL_LockAudioDevice(device_);
  std::uint64_t n = framesMixed_;
  SDL_UnlockAudioDevice(device_);
  return n;
}

void SdlAudioBackend::callback(void* self, unsigned char* stream, int len) {
  auto* b = static_cast<SdlAudioBackend*>(self);
  // mix adds to what the buffer holds, so it must start at zero. A frame is two 4-byte floats: a
  // len of 8192 gives 1024 frames.
  std::memset(stream, 0, static_cast<size_t>(len));
  auto* out = reinterpret_cast<float*>(stream);
  const int frames = len / static_cast<int>(2 * sizeof(float));
  b->voices_->mix(out, frames, b->rate_);
  for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
  b->framesMixed_ += static_cast<std::uint64_t>(frames);
}

}  // namespace hm
