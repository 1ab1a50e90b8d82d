/*
 * Builds small WAV files in memory, byte by byte, and checks what WavDecoder and
 * AudioClip::fromWav make of them. A WavSpec describes the format, fmtChunk() and chunk() turn it
 * and the samples into RIFF chunks, and wav() joins them under a header. Good files are compared
 * by their first samples, while damaged ones must be refused with a message that names the reason.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavDecoder.h"

namespace hm {
namespace {

// Shifts and masks write the low byte first whatever the byte order of the machine running the
// tests.
void put16(std::string& s, unsigned v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}
void put32(std::string& s, std::uint32_t v) {
  put16(s, v & 0xFFFF);
  put16(s, v >> 16);
}

// The defaults describe plain 16-bit mono PCM. Tests fill this by position, as in {1, 2, 44100,
// 16}, so reordering the fields would silently change them.
struct WavSpec {
  unsigned format = 1;
  unsigned channels = 1;
  std::uint32_t rate = 22050;
  unsigned bits = 16;
  bool extensible = false;
  // Added to the correct block size to make a header that contradicts itself.
  int blockAlignDelta = 0;
};

// The default for claimed stands for "the real size"; another value makes the header lie. An odd
// body gets a pad byte that the size doesn't count: "abc" is written as size 3 followed by 4
// bytes.
std::string chunk(const char* id, const std::string& body, std::uint32_t claimed = 0xFFFFFFFFu) {
  std::string s(id, 4);
  put32(s, claimed == 0xFFFFFFFFu ? static_cast<std::uint32_t>(body.size()) : claimed);
  s += body;
  if (body.size() & 1u) s += '\0';
  return s;
}

std::string fmtChunk(const WavSpec& w) {
  std::string f;
  // 0xFFFE marks the extensible layout, where the real format code is moved to the start of the
  // sub-format GUID below.
  put16(f, w.extensible ? 0xFFFE : w.format);
  put16(f, w.channels);
  put32(f, w.rate);
  unsigned block = w.channels * w.bits / 8 + static_cast<unsigned>(w.blockAlignDelta);
  put32(f, w.rate * block);
  put16(f, block);
  put16(f, w.bits);
  if (w.extensible) {
    // Size of the extension that follows: 2 bytes of valid bits, 4 of channel mask and 16 of GUID.
    put16(f, 22);
    put16(f, w.bits);
    put32(f, 0);
    put16(f, w.format);  // first two bytes of the sub-format GUID
    f += std::string(14, '\x01');
  }
  return chunk("fmt ", f);
}

std::string wav(const WavSpec& w, const std::string& samples, const std::string& extraBefore = {}) {
  std::string body = "WAVE" + fmtChunk(w) + extraBefore + chunk("data", samples);
  std::string s = "RIFF";
  // Counts from "WAVE" on, leaving out the 8 bytes of "RIFF" and the size itself.
  put32(s, static_cast<std::uint32_t>(body.size()));
  return s + body;
}

TEST(WavDecoding, SampleFormatsTable) {
  struct Case {
    const char* what;
    WavSpec spec;
    std::string samples;
    float first;
    float second;
  };
  std::string pcm16;
  // 0x4000 is 16384, and 16384 / 32768 = 0.5.
  put16(pcm16, 0x4000);  // 0.5
  put16(pcm16, 0x8000);  // -1
  // 8-bit samples are unsigned: (0xC0 - 128) / 128 = 0.5. The explicit length keeps the zero byte
  // in the string.
  std::string pcm8 = std::string("\xC0\x00", 2);  // 0.5, -1
  std::string pcm24 = std::string("\x00\x00\x40\x00\x00\x80", 6);
  std::string pcm32;
  put32(pcm32, 0x40000000u);
  put32(pcm32, 0x80000000u);
  std::string f32;
  float a = 0.25f, b = -0.75f;
  std::uint32_t ra, rb;
  // Copies the float's bits into an integer so put32() can write them in file order.
  std::memcpy(&ra, &a, 4);
  std::memcpy(&rb, &b, 4);
  put32(f32, ra);
  put32(f32, rb);
  std::string f32Loud;
  float big = 4.0f;
  std::uint32_t rbig;
  std::memcpy(&rbig, &big, 4);
  put32(f32Loud, rbig);
  // The second sample stays in range and must come out as 0.25, which shows that clamping touches
  // single samples and does not scale the clip.
  put32(f32Loud, ra);
  const Case cases[] = {
      {"16-bit", {1, 1, 22050, 16}, pcm16, 0.5f, -1.0f},
      {"8-bit", {1, 1, 22050, 8}, pcm8, 0.5f, -1.0f},
      {"24-bit", {1, 1, 22050, 24}, pcm24, 0.5f, -1.0f},
      {"32-bit", {1, 1, 22050, 32}, pcm32, 0.5f, -1.0f},
      {"float", {3, 1, 22050, 32}, f32, 0.25f, -0.75f},
      {"float out of range is clamped", {3, 1, 22050, 32}, f32Loud, 1.0f, 0.25f},
      {"extensible 16-bit", {1, 1, 22050, 16, true}, pcm16, 0.5f, -1.0f},
      {"stereo 16-bit", {1, 2, 44100, 16}, pcm16, 0.5f, -1.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AudioClipSamples out;
    std::string error;
    ASSERT_TRUE(WavDecoder::decode(wav(c.spec, c.samples), out, error)) << error;
    EXPECT_EQ(out.channels, static_cast<int>(c.spec.channels));
    EXPECT_EQ(out.frequency, static_cast<int>(c.spec.rate));
    // In the stereo case these two values are the left and right sides of a single frame.
    ASSERT_GE(out.data.size(), 2u);
    EXPECT_NEAR(out.data[0], c.first, 1e-4f);
    EXPECT_NEAR(out.data[1], c.second, 1e-4f);
  }
}

TEST(WavDecoding, DamagedFilesAreRefusedWithAReason) {
  std::string pcm16(8, '\0');
  struct Case {
    const char* what;
    std::string bytes;
    const char* reason;
  };
  std::string noFmt = "RIFF";
  put32(noFmt, 4 + 8 + 8);
  noFmt += "WAVE" + chunk("data", pcm16);
  std::string noData = "RIFF";
  put32(noData, 4 + 24);
  noData += "WAVE" + fmtChunk({});
  std::string shortFmt = "RIFF";
  put32(shortFmt, 20);
  shortFmt += "WAVE" + chunk("fmt ", std::string(8, '\0'));
  // "block size lies" claims 4 bytes where 16-bit mono needs 2. "half a frame" holds 2 bytes of a
  // 4-byte stereo frame, so no whole frame is left.
  const Case cases[] = {
      {"empty", "", "not a RIFF/WAVE"},
      {"text", "hello, this is not a sound file", "not a RIFF/WAVE"},
      {"no format", noFmt, "no format chunk"},
      {"no data", noData, "no data chunk"},
      {"short format", shortFmt, "format chunk is damaged"},
      {"no channels", wav({1, 0, 22050, 16}, pcm16), "channel count 0"},
      {"silly rate", wav({1, 1, 10, 16}, pcm16), "sample rate 10"},
      {"12-bit", wav({1, 1, 22050, 12}, pcm16), "unsupported sample format"},
      {"compressed", wav({2, 1, 22050, 4}, pcm16), "unsupported sample format"},
      {"block size lies", wav({1, 1, 22050, 16, false, 2}, pcm16), "block size"},
      {"half a frame", wav({1, 2, 22050, 16}, std::string(2, '\0')), "no samples"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AudioClipSamples out;
    std::string error;
    EXPECT_FALSE(WavDecoder::decode(c.bytes, out, error));
    // Only a fragment is looked for, so the rest of the message may be reworded.
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

TEST(WavDecoding, OverlongDataIsCutToTheBytesThereAndOddChunksArePadded) {
  WavSpec spec;
  std::string samples;
  for (int i = 0; i < 10; ++i) put16(samples, 0x2000);
  // A metadata chunk of odd size before the data, and a data chunk that claims far more than exists.
  std::string body = "WAVE" + fmtChunk(spec) + chunk("LIST", "abc") + chunk("data", samples, 1000000);
  std::string bytes = "RIFF";
  put32(bytes, static_cast<std::uint32_t>(body.size()));
  bytes += body;
  AudioClipSamples out;
  std::string error;
  // If the pad byte after "abc" were not skipped, the reader would be one byte off and miss the
  // data chunk.
  ASSERT_TRUE(WavDecoder::decode(bytes, out, error)) << error;
  // 20 bytes are really there, 2 per frame, whatever the header claims. The last sample is 0x2000
  // / 32768 = 0.25.
  EXPECT_EQ(out.frames(), 10);
  EXPECT_NEAR(out.data[9], 0.25f, 1e-4f);
}

TEST(WavDecoding, ClipFromWavKnowsItsLength) {
  WavSpec spec;
  spec.rate = 8000;
  // 4000 bytes at 2 per sample are 2000 samples.
  std::string samples(8000 * 2 / 4, '\0');  // 0.25 s of 16-bit mono
  auto clip = AudioClip::fromWav("Click", wav(spec, samples));
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->samples(), 2000);
  EXPECT_FLOAT_EQ(clip->length(), 0.25f);
  EXPECT_EQ(AudioClip::fromWav("Bad", "RIFF"), nullptr);
}

}  // namespace
}  // namespace hm
