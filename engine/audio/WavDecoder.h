#pragma once
#include <string>
#include <string_view>

#include "engine/audio/AudioClipSamples.h"

namespace hm {

// Reads RIFF/WAVE data: integer PCM of 8, 16, 24 or 32 bits and IEEE float of 32 or 64 bits
// (plain or "extensible" headers), 1 to 8 channels. Every size in the file is checked against the
// bytes actually there; a data chunk that claims more than the file holds is cut to what exists
// (files written by a recorder that never went back to fix the size look like that).
class WavDecoder {
 public:
  // False with a reason in `error` when the bytes are not a usable WAVE file.
  static bool decode(std::string_view bytes, AudioClipSamples& out, std::string& error);
};

}  // namespace hm
