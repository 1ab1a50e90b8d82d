#pragma once
#include <vector>

namespace hm {

// The sample data of a clip: interleaved floats in -1..1. Held by shared pointer, immutable once
// made, so the mixing thread can keep playing a clip while the main thread replaces or drops it.
struct AudioClipSamples {
  std::vector<float> data;
  int channels = 1;
  int frequency = 44100;

  int frames() const { return channels > 0 ? static_cast<int>(data.size() / static_cast<size_t>(channels)) : 0; }
};

}  // namespace hm
