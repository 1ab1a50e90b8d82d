#pragma once

namespace hm {

// Where mixed sound goes. The null back end keeps time without a device; the SDL one mixes on the
// device's thread. Game code cannot tell them apart: voices start, stop and end the same way.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* name() const = 0;
  // Start of every frame, with the unscaled frame time (sound does not slow down with timeScale).
  virtual void beginFrame(float unscaledDeltaTime) = 0;
  virtual int outputRate() const = 0;
};

}  // namespace hm
