/*
 * Walks the chunks of an in-memory RIFF/WAVE image, notes the format fields and where the sample
 * bytes lie, then converts them to interleaved floats. Checking and converting are separate
 * stages: the chunk walk only collects values, the checks after it reject unusable combinations,
 * and the output is written once they have passed. So a failed decode leaves the caller's clip as
 * it was and only sets the error text.
 */
#include "engine/audio/WavDecoder.h"

#include <cstdint>
#include <cstring>

namespace hm {

namespace {

// Builds the value byte by byte, so the result depends neither on the host's byte order nor on the
// alignment of p. The caller must have checked that four bytes are there.
std::uint32_t u32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t u16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;

}  // namespace

bool WavDecoder::decode(std::string_view bytes, AudioClipSamples& out, std::string& error) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  const size_t n = bytes.size();
  if (n < 12 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0) {
    error = "not a RIFF/WAVE file";
    return false;
  }
  bool haveFmt = false;
  std::uint16_t format = 0, channels = 0, blockAlign = 0, bits = 0;
  std::uint32_t rate = 0;
  const unsigned char* data = nullptr;
  // If a file holds several data or format chunks, the last one read wins.
  size_t dataSize = 0;
  size_t pos = 12;
  while (pos + 8 <= n) {
    const unsigned char* id = b + pos;
    size_t size = u32(b + pos + 4);
    size_t body = pos + 8;
    // Cannot wrap below zero: the loop condition guarantees that body is at most n.
    size_t avail = n - body;
    if (std::memcmp(id, "fmt ", 4) == 0) {
      if (size < 16 || size > avail) {
        error = "the format chunk is damaged";
        return false;
      }
      format = u16(b + body);
      channels = u16(b + body + 2);
      rate = u32(b + body + 4);
      blockAlign = u16(b + body + 12);
      bits = u16(b + body + 14);
      // The extensible header keeps the real code further in, at offset 24, hence the larger
      // minimum size.
      if (format == kExtensible) {
        if (size < 40) {
          error = "the extensible format chunk is too short";
          return false;
        }
        // The sub-format GUID starts with the plain format code.
        format = u16(b + body + 24);
      }
      haveFmt = true;
    } else if (std::memcmp(id, "data", 4) == 0) {
      data = b + body;
      dataSize = size > avail ? avail : size;
      if (size > avail) break;  // nothing can follow a chunk that runs off the end
    } else if (size > avail) {
      break;  // a damaged trailing chunk (metadata): the audio before it is still good
    }
    // Chunks are padded to an even length, and the pad byte is not counted in size: a 5-byte chunk
    // moves the walk on by 6.
    pos = body + size + (size & 1u);
    if (pos < body) break;  // overflow
  }
  if (!haveFmt) {
    error = "no format chunk";
    return false;
  }
  if (!data) {
    error = "no data chunk";
    return false;
  }
  if (channels < 1 || channels > 8) {
    error = "unsupported channel count " + std::to_string(channels);
    return false;
  }
  if (rate < 1000 || rate > 384000) {
    error = "unsupported sample rate " + std::to_string(rate);
    return false;
  }
  const bool pcm = format == kPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
  const bool flt = format == kFloat && (bits == 32 || bits == 64);
  if (!pcm && !flt) {
    error = "unsupported sample format " + std::to_string(format) + " with " + std::to_string(bits) + " bits";
    return false;
  }
  const size_t bytesPerSample = bits / 8u;
  // For 16-bit stereo this must be 2 * 2 = 4. It also rules out a block size of zero, which the
  // division below relies on.
  if (blockAlign != bytesPerSample * channels) {
    error = "the block size does not match the channels and bits";
    return false;
  }
  // Rounds down, so a partial frame at the end is dropped: 10 bytes in blocks of 4 give 2 frames.
  const size_t frames = dataSize / blockAlign;
  if (frames == 0) {
    error = "no samples";
    return false;
  }
  out.channels = channels;
  out.frequency = static_cast<int>(rate);
  out.data.resize(frames * channels);
  const unsigned char* p = data;
  for (size_t i = 0; i < out.data.size(); ++i, p += bytesPerSample) {
    float v = 0;
    if (flt) {
      if (bits == 32) {
        std::uint32_t raw = u32(p);
        float f;
        std::memcpy(&f, &raw, 4);
        v = f;
      } else {
        std::uint64_t raw = static_cast<std::uint64_t>(u32(p)) | static_cast<std::uint64_t>(u32(p + 4)) << 32;
        double d;
        std::memcpy(&d, &raw, 8);
        v = static_cast<float>(d);
      }
      // Out-of-range or NaN floats would blow up the mix.
      if (!(v >= -1.0f)) v = v != v ? 0.0f : -1.0f;
      if (v > 1.0f) v = 1.0f;
    } else if (bits == 8) {
      // 8-bit samples are unsigned with silence at 128: 0 becomes -1.0, 128 becomes 0 and 255
      // becomes about 0.992.
      v = (static_cast<int>(p[0]) - 128) / 128.0f;
    } else if (bits == 16) {
      v = static_cast<std::int16_t>(u16(p)) / 32768.0f;
    } else if (bits == 24) {
      // The three bytes go into the top of the word so that the sample's sign bit lands in the
      // sign bit of the int32. Dividing by 256 is then exact, as the low byte is zero: FF FF FF
      // becomes -256, then -1.
      std::int32_t s = static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) << 8 |
                                                 static_cast<std::uint32_t>(p[1]) << 16 |
                                                 static_cast<std::uint32_t>(p[2]) << 24);
      v = static_cast<float>(s / 256) / 8388608.0f;
    } else {
      // Scaled as a double, which holds every 32-bit integer exactly, so rounding happens only
      // once, in the final cast to float.
      v = static_cast<float>(static_cast<double>(static_cast<std::int32_t>(u32(p))) / 2147483648.0);
    }
    out.data[i] = v;
  }
  return true;
}

}  // namespace hm
